/*
 * Carries stored messages to pages over loopback WebSockets, one ask at a time. The handshake
 * check turns other origins away; `admit` then matches the path against the store's windows and
 * records the socket in `sockets_`. A text message goes through `ask` to the store, whose callback
 * ends in `answer`, at once or later. Such a callback can outlive its socket, so it holds a
 * QPointer and looks the record up again.
 */
#include "platform/webview/qt/channel_sockets.h"

#include <QHostAddress>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>

#include <algorithm>
#include <cstring>

#include "platform/webview/qt/page_bridge.h"

namespace platform::qt {
namespace {

// A page asks for the next message with an empty text message; nothing longer is read.
constexpr qint64 kLongestAsk = 16;

bool is_app_origin_text(const QString& origin) {
  const QUrl url(origin);
  return is_app_origin(url) && url.path().isEmpty();
}

}  // namespace

ChannelSockets::ChannelSockets(ChannelStore& store)
    : store_(store), server_(QStringLiteral("byte channels"), QWebSocketServer::NonSecureMode) {
  // Another origin's handshake is answered with a refusal, before any socket exists.
  connect(&server_, &QWebSocketServer::originAuthenticationRequired, this,
          [](QWebSocketCorsAuthenticator* asked) {
            asked->setAllowed(is_app_origin_text(asked->origin()));
          });
  connect(&server_, &QWebSocketServer::newConnection, this, &ChannelSockets::admit);
  // Port 0 lets the system pick a free port, which `origin` reads back. A failure to listen shows
  // up there as an empty string.
  server_.listen(QHostAddress::LocalHost, 0);
}

ChannelSockets::~ChannelSockets() {
  close_all();
}

std::string ChannelSockets::origin() const {
  if (!server_.isListening()) return {};
  return "ws://127.0.0.1:" + std::to_string(server_.serverPort());
}

std::string ChannelSockets::window_address(const std::string& window_token) const {
  const std::string base = origin();
  if (base.empty()) return {};
  return base + std::string(kChannelPathPrefix) + window_token;
}

void ChannelSockets::admit() {
  // One signal may stand for several connections, so the queue is drained until it gives null.
  while (QWebSocket* socket = server_.nextPendingConnection()) {
    const std::string path = socket->requestUrl().path(QUrl::FullyEncoded).toStdString();
    // Its origin was checked at the handshake.
    const auto parsed = parse_channel_path(path);
    if (!parsed || !store_.has_window(parsed->window_token)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    socket->setMaxAllowedIncomingMessageSize(kLongestAsk);
    Socket admitted;
    // The parsed token is a view into `path`, which ends with this round of the loop, so the
    // record takes a copy.
    admitted.window_token = std::string(parsed->window_token);
    admitted.socket = socket;
    sockets_.push_back(std::move(admitted));
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket, path](const QString&) { ask(socket, path); });
    // The page sends nothing but asks.
    connect(socket, &QWebSocket::binaryMessageReceived, socket, [socket] { socket->close(); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
      forget(socket);
      socket->deleteLater();
    });
  }
}

void ChannelSockets::ask(QWebSocket* socket, const std::string& path) {
  Socket* kept = find(socket);
  if (!kept || kept->asking) return;
  // Set before the store is called, because the store may answer inside `request`. Set afterwards,
  // it would overwrite the reset in `answer` and every later ask would be ignored. `kept` is not
  // used after the call, which may change `sockets_`.
  kept->asking = true;
  QPointer<QWebSocket> held(socket);
  store_.request(
      path,
      ChannelRequest{[held] { return held && held->state() == QAbstractSocket::ConnectedState; },
                     // The socket is checked first: once it is gone, so may this be.
                     [this, held](SharedBytes bytes) {
                       if (held) answer(held, std::move(bytes));
                     },
                     [held] {
                       if (held) held->close();
                     }});
}

void ChannelSockets::answer(QWebSocket* socket, SharedBytes bytes) {
  Socket* kept = find(socket);
  // The record is gone once its window was closed, even while the socket object still awaits
  // deletion; the message is then dropped.
  if (!kept) return;
  kept->asking = false;
  // The channel's previous message has reached the page (it asked again), so its memory is
  // free for this one, unless the socket still holds it: then it keeps that and this one gets
  // its own.
  if (!kept->message.isDetached()) kept->message = QByteArray();
  kept->message.resize(static_cast<qsizetype>(bytes.size()));
  // An empty message skips only the copy. It is still sent, as a zero-length binary message, and
  // ends the stream for the page.
  if (!bytes.empty()) std::memcpy(kept->message.data(), bytes.data(), bytes.size());
  socket->sendBinaryMessage(kept->message);
}

// The pointer leads into the vector, so it holds only until `sockets_` next changes.
ChannelSockets::Socket* ChannelSockets::find(const QWebSocket* socket) {
  const auto at = std::find_if(sockets_.begin(), sockets_.end(),
                               [socket](const Socket& kept) { return kept.socket == socket; });
  return at == sockets_.end() ? nullptr : &*at;
}

void ChannelSockets::forget(const QWebSocket* socket) {
  std::erase_if(sockets_, [socket](const Socket& kept) { return kept.socket == socket; });
}

void ChannelSockets::close_window(const std::string& window_token) {
  std::vector<QPointer<QWebSocket>> closing;
  for (const auto& kept : sockets_) {
    if (kept.window_token == window_token) closing.push_back(kept.socket);
  }
  // The records go before the sockets are aborted: `abort` can emit `disconnected`, whose handler
  // calls `forget` and changes `sockets_`. By then it finds nothing to erase, and the loop below
  // walks its own list.
  std::erase_if(sockets_, [&](const Socket& kept) { return kept.window_token == window_token; });
  for (const auto& socket : closing) {
    if (!socket) continue;
    socket->abort();
    socket->deleteLater();
  }
}

void ChannelSockets::close_all() {
  server_.close();
  std::vector<Socket> closing = std::move(sockets_);
  sockets_.clear();
  for (auto& kept : closing) {
    if (!kept.socket) continue;
    // Without this, deleting a connected socket could run the `disconnected` handler, which would
    // call `deleteLater` on an object already being destroyed.
    kept.socket->disconnect(this);
    delete kept.socket.data();
  }
}

std::size_t ChannelSockets::open_sockets() const {
  return static_cast<std::size_t>(
      std::count_if(sockets_.begin(), sockets_.end(), [](const Socket& kept) {
        // A socket still in its closing handshake has a record but is not counted.
        return kept.socket && kept.socket->state() == QAbstractSocket::ConnectedState;
      }));
}

}  // namespace platform::qt
