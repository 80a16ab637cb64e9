// The road of byte-channel messages into their page: a WebSocket server on the loopback
// interface. A page opens one socket per channel it listens to, at
// `ws://127.0.0.1:<port>/__channel__/<window secret>/<channel>`, and asks for each message with a
// short text message on it; the store (channel_store.h) answers every ask with the channel's next
// message, at once or when it comes, so at most one message per channel is on its way and what a
// page leaves unread stays within the store's bound. A WebSocket message costs the engine a
// fraction of a request's price for the same bytes, and nothing over the web channel.
//
// Admitted: a handshake from the application's own origin (`app://localhost`), to a path whose
// secret is a window's. Anything else is refused at the handshake or closed before a byte of a
// message is sent. A window's sockets close with it, and all of them when the program quits.
// Main thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWebSocketServer>

#include <string>
#include <vector>

#include "platform/webview/qt/channel_store.h"

class QWebSocket;

namespace platform::qt {

class ChannelSockets final : public QObject {
 public:
  explicit ChannelSockets(ChannelStore& store);
  ~ChannelSockets() override;

  // "ws://127.0.0.1:<port>", or empty when the server could not listen.
  std::string origin() const;
  // The address before "/<channel>" of the window whose secret is `window_token`.
  std::string window_address(const std::string& window_token) const;
  // Closes the sockets of the window whose secret is `window_token`.
  void close_window(const std::string& window_token);
  // Stops listening and closes every socket.
  void close_all();
  std::size_t open_sockets() const;

 private:
  struct Socket {
    std::string window_token;
    QPointer<QWebSocket> socket;
    // The message on its way, in memory that the next message of the channel reuses.
    QByteArray message;
    // An ask of the page waits for the channel's next message: a further ask meanwhile is
    // ignored, so the one waiting keeps its place.
    bool asking = false;
  };
  void admit();
  // The page asks for the next message of the channel at `path`.
  void ask(QWebSocket* socket, const std::string& path);
  void answer(QWebSocket* socket, SharedBytes bytes);
  Socket* find(const QWebSocket* socket);
  void forget(const QWebSocket* socket);

  ChannelStore& store_;
  QWebSocketServer server_;
  std::vector<Socket> sockets_;
};

}  // namespace platform::qt
