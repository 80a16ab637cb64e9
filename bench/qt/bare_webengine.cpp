// The floor of the client's start-up and memory: a bare Qt WebEngine program that shows the same
// web interface from a plain scheme handler reading the dist/ folder, in one frameless window of
// the main window's size. Nothing of the shell runs: no bridge, no policy, no commands.
// For the page-call benchmark it also offers the floor of a call and of a byte transfer: a
// QWebChannel object `bare` with an `echo` method, and "/bytes/<n>" answering n bytes.
// For the screen-sharing benchmark it is the floor of frame delivery: "/paced/<n>" answers n
// bytes, held until 100 ms after the previous paced answer, as a share's frames reach the page
// over its byte channel at ten a second. The bytes are made once and shared by every answer, so
// what the program spends is the engine's own cost for the bytes.
// "/socket-port" answers the loopback port of a WebSocket server that, on a connection to
// "/<n>", answers each message of the page (an ask) with n bytes as one binary message, 100 ms
// after the previous one or at once when that is past: the same delivery without requests.
//
//     bare_webengine <dist folder>
#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QMimeDatabase>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

class Bare final : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE QVariant echo(const QVariant& value) const { return value; }
};

void reply(QWebEngineUrlRequestJob* job, const QByteArray& type, QByteArray bytes) {
  auto* buffer = new QBuffer(job);
  buffer->setData(std::move(bytes));
  buffer->open(QIODevice::ReadOnly);
  job->reply(type, buffer);
}

constexpr auto kFrameSpacing = std::chrono::milliseconds(100);

// A WebSocket server reduced to what the floor needs: the opening handshake, then one binary
// message of the asked size for each ask of the page, paced at one every 100 ms, until the page
// goes. Whatever the page sends counts as one ask: it never has two waiting.
class FrameSocketServer final : public QObject {
 public:
  FrameSocketServer() {
    clock_.start();
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) serve(socket);
    });
  }
  quint16 port() const { return server_.serverPort(); }

 private:
  // One unmasked binary frame; its length in the fewest bytes, as the engine insists.
  static QByteArray message_of(qsizetype size) {
    QByteArray header(1, '\x82');
    const int length_bytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
    header.append(static_cast<char>(length_bytes == 0 ? size : length_bytes == 2 ? 126 : 127));
    for (int at = length_bytes - 1; at >= 0; --at) {
      header.append(static_cast<char>((size >> (8 * at)) & 0xff));
    }
    return header + QByteArray(size, 'f');
  }

  void serve(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      if (socket->property("open").toBool()) {
        socket->readAll();
        return send_paced(socket);
      }
      QByteArray request = socket->property("request").toByteArray() + socket->readAll();
      socket->setProperty("request", request);
      if (!request.contains("\r\n\r\n")) return;
      QByteArray key;
      for (const QByteArray& line : request.split('\n')) {
        if (line.toLower().startsWith("sec-websocket-key:")) key = line.mid(18).trimmed();
      }
      const QByteArray accept =
          QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                   QCryptographicHash::Sha1)
              .toBase64();
      socket->write(
          "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
          "Connection: Upgrade\r\nSec-WebSocket-Accept: " +
          accept + "\r\n\r\n");
      socket->setProperty("open", true);
      const qsizetype size = request.split(' ').value(1).mid(1).toLongLong();
      socket->setProperty("message", message_of(size));
    });
  }

  void send_paced(QTcpSocket* socket) {
    const auto due = std::chrono::milliseconds(last_sent_ms_) + kFrameSpacing;
    const auto now = std::chrono::milliseconds(clock_.elapsed());
    const auto wait = std::max(due - now, std::chrono::milliseconds(0));
    last_sent_ms_ = (now + wait).count();
    QPointer<QTcpSocket> held(socket);
    QTimer::singleShot(wait, this, [held] {
      if (held) held->write(held->property("message").toByteArray());
    });
  }

  QTcpServer server_;
  QElapsedTimer clock_;
  qint64 last_sent_ms_ = -1000;
};

class DistHandler final : public QWebEngineUrlSchemeHandler {
 public:
  explicit DistHandler(QString root) : root_(std::move(root)) { paced_clock_.start(); }

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    QString path = job->requestUrl().path();
    if (path.startsWith("/bytes/")) {
      const qsizetype size = path.mid(7).toLongLong();
      return reply(job, "application/octet-stream", QByteArray(size, 'x'));
    }
    if (path.startsWith("/paced/")) return paced(job, path.mid(7).toLongLong());
    if (path == "/socket-port") {
      if (!sockets_) sockets_ = std::make_unique<FrameSocketServer>();
      return reply(job, "text/plain", QByteArray::number(sockets_->port()));
    }
    if (path.isEmpty() || path == "/") path = "/index.html";
    QFile file(root_ + path);
    if (!file.open(QIODevice::ReadOnly)) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    reply(job, mime_.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8(),
          file.readAll());
  }

 private:
  // The answer leaves 100 ms after the previous one, or at once when that is past.
  void paced(QWebEngineUrlRequestJob* job, qsizetype size) {
    if (frame_.size() != size) frame_ = QByteArray(size, 'f');
    const auto due = std::chrono::milliseconds(last_paced_ms_) + kFrameSpacing;
    const auto now = std::chrono::milliseconds(paced_clock_.elapsed());
    const auto wait = std::max(due - now, std::chrono::milliseconds(0));
    last_paced_ms_ = (now + wait).count();
    QPointer<QWebEngineUrlRequestJob> held(job);
    QTimer::singleShot(wait, this, [this, held] {
      if (held) reply(held, "application/octet-stream", frame_);
    });
  }

  QString root_;
  std::unique_ptr<FrameSocketServer> sockets_;  // made when the page first asks for it
  QMimeDatabase mime_;
  QElapsedTimer paced_clock_;
  qint64 last_paced_ms_ = -1000;
  QByteArray frame_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  QWebEngineUrlScheme scheme("app");
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                  QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);

  QApplication application(argc, argv);
  QWebEngineProfile profile;
  DistHandler handler(QString::fromLocal8Bit(argv[1]));
  profile.installUrlSchemeHandler("app", &handler);

  QWebEngineView view;
  auto* page = new QWebEnginePage(&profile, &view);
  view.setPage(page);

  Bare bare;
  QWebChannel channel;
  channel.registerObject("bare", &bare);
  page->setWebChannel(&channel);
  QFile channel_script(":/qtwebchannel/qwebchannel.js");
  channel_script.open(QIODevice::ReadOnly);
  QWebEngineScript script;
  script.setSourceCode(QString::fromUtf8(channel_script.readAll()) +
                       "\nnew QWebChannel(qt.webChannelTransport, (c) => {"
                       " window.bare = c.objects.bare; });");
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  page->scripts().insert(script);

  view.setWindowFlag(Qt::FramelessWindowHint);
  view.resize(1360, 900);
  view.load(QUrl("app://localhost/index.html"));
  view.show();
  const int code = QApplication::exec();
  profile.removeAllUrlSchemeHandlers();
  return code;
}

#include "bare_webengine.moc"
