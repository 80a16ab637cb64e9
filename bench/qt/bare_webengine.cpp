// The floor of the client's start-up and memory: a bare Qt WebEngine program that shows the same
// web interface from a plain scheme handler reading the dist/ folder, in one frameless window of
// the main window's size. Nothing of the shell runs: no bridge, no policy, no commands.
//
//     bare_webengine <dist folder>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace {

class DistHandler final : public QWebEngineUrlSchemeHandler {
 public:
  explicit DistHandler(QString root) : root_(std::move(root)) {}

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    QString path = job->requestUrl().path();
    if (path.isEmpty() || path == "/") path = "/index.html";
    QFile file(root_ + path);
    if (!file.open(QIODevice::ReadOnly)) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    auto* buffer = new QBuffer(job);
    buffer->setData(file.readAll());
    buffer->open(QIODevice::ReadOnly);
    job->reply(mime_.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8(), buffer);
  }

 private:
  QString root_;
  QMimeDatabase mime_;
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
  view.setPage(new QWebEnginePage(&profile, &view));
  view.setWindowFlag(Qt::FramelessWindowHint);
  view.resize(1360, 900);
  view.load(QUrl("app://localhost/index.html"));
  view.show();
  const int code = QApplication::exec();
  profile.removeAllUrlSchemeHandlers();
  return code;
}
