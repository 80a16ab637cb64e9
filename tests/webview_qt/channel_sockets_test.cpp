// The byte channels' sockets, with a plain WebSocket client in the page's place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWebSocket>

#include "platform/webview/qt/channel_sockets.h"
#include "tests/webview_qt/test_application.h"

namespace platform::qt {
namespace {

// Server opens this window in the store and address() puts it into the URL, which is what gets a
// socket admitted.
const std::string kToken = "0123456789abcdef0123456789abcdef";

// Runs the event loop until `done`, for at most 10 s.
bool spin_until(const char* what, const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  // The sockets' signals reach this thread only while its event loop runs, so a plain sleep would
  // wait in vain.
  while (!done()) {
    if (timer.hasExpired(10000)) {
      // ADD_FAILURE records the failure but does not stop the test; the false result lets the
      // caller's ASSERT_TRUE do that.
      ADD_FAILURE() << "no " << what << " within 10 s";
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// Member order matters: the Qt application is built first and destroyed last, around the sockets
// that need it, and the store exists before the sockets that are handed a reference to it.
struct Server {
  TestApplication qt;
  ChannelStore store;
  ChannelSockets sockets{store};
  Server() { store.open_window(kToken); }
  std::string address(std::uint32_t channel) const {
    return sockets.window_address(kToken) + "/" + std::to_string(channel);
  }
};

// A page's socket for one channel: what it was sent, and whether it was closed.
struct Reader {
  QWebSocket socket{QStringLiteral("app://localhost")};
  std::vector<QByteArray> got;
  bool closed = false;
  int pongs = 0;

  // The handlers are connected before open(), so that neither an early message nor an early close
  // is missed.
  explicit Reader(const std::string& address) {
    QObject::connect(&socket, &QWebSocket::binaryMessageReceived,
                     [this](const QByteArray& bytes) { got.push_back(bytes); });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
    QObject::connect(&socket, &QWebSocket::pong, [this] { ++pongs; });
    socket.open(QUrl(QString::fromStdString(address)));
  }
  bool open() {
    return spin_until("open socket",
                      [this] { return socket.state() == QAbstractSocket::ConnectedState; });
  }
  // The ask is an empty text message; its arrival is the whole signal.
  void ask() { socket.sendTextMessage(QString()); }
  // Returns once the server has read everything sent before: it answers a ping in order.
  bool heard() {
    // Counting from the present number keeps an earlier pong from ending the wait.
    const int before = pongs;
    socket.ping();
    return spin_until("pong", [&] { return pongs > before; });
  }
};

SharedBytes bytes_of(const std::string& text) {
  return SharedBytes(std::string(text));
}

TEST(ChannelSockets, OneMessageGoesPerAskInOrderAndAFurtherAskWhileOneWaitsIsIgnored) {
  Server server;
  Reader page(server.address(7));
  ASSERT_TRUE(page.open());
  page.ask();
  page.ask();
  // Without this wait the count of 1 could merely mean that the second ask had not arrived yet.
  ASSERT_TRUE(page.heard());
  EXPECT_EQ(server.store.waiting_requests(), 1u);

  server.store.put(kToken, 7, bytes_of("first"));
  server.store.put(kToken, 7, bytes_of("second"));
  // An empty message ends the stream, and it has to reach the page as a message of its own.
  server.store.put(kToken, 7, SharedBytes(std::string()));
  // The first answered the waiting ask; the rest wait for the page's next asks.
  EXPECT_EQ(server.store.kept_messages(), 2u);
  ASSERT_TRUE(spin_until("first message", [&] { return page.got.size() == 1; }));
  EXPECT_EQ(page.got[0], "first");

  page.ask();
  ASSERT_TRUE(spin_until("second message", [&] { return page.got.size() == 2; }));
  page.ask();
  ASSERT_TRUE(spin_until("end of the stream", [&] { return page.got.size() == 3; }));
  EXPECT_EQ(page.got, (std::vector<QByteArray>{"first", "second", ""}));
  // The end of the stream leaves the socket itself open.
  EXPECT_FALSE(page.closed);
}

TEST(ChannelSockets, ASecondSocketOfAChannelIsClosedAndTheFirstKeepsListening) {
  Server server;
  Reader first(server.address(7));
  ASSERT_TRUE(first.open());
  first.ask();
  // The first ask must be registered before the second socket connects, or timing would decide
  // which of them holds the channel.
  ASSERT_TRUE(first.heard());

  Reader second(server.address(7));
  // The handshake of the second socket succeeds; the close follows afterwards.
  ASSERT_TRUE(second.open());
  second.ask();
  ASSERT_TRUE(spin_until("second socket closed", [&] { return second.closed; }));

  server.store.put(kToken, 7, bytes_of("frame"));
  ASSERT_TRUE(spin_until("message on the first socket", [&] { return !first.got.empty(); }));
  EXPECT_EQ(first.got[0], "frame");
  EXPECT_TRUE(second.got.empty());
}

TEST(ChannelSockets, ASocketWithoutAWindowsSecretIsClosedAndAWindowsCloseWithIt) {
  Server server;
  Reader stranger(server.sockets.origin() + "/__channel__/" + std::string(32, '0') + "/7");
  // There is no wait for an open state here, as the close may follow the handshake too quickly for
  // a poll to see it.
  ASSERT_TRUE(spin_until("stranger closed", [&] { return stranger.closed; }));
  Reader malformed(server.sockets.window_address(kToken) + "/seven");
  ASSERT_TRUE(spin_until("malformed path closed", [&] { return malformed.closed; }));

  Reader page(server.address(7));
  ASSERT_TRUE(page.open());
  // The client can be connected before the server has admitted the socket; closing the window too
  // early would find nothing to close.
  ASSERT_TRUE(spin_until("admitted socket", [&] { return server.sockets.open_sockets() == 1; }));
  server.sockets.close_window(kToken);
  ASSERT_TRUE(spin_until("window's socket closed", [&] { return page.closed; }));
  EXPECT_EQ(server.sockets.open_sockets(), 0u);
  EXPECT_TRUE(stranger.got.empty());
  EXPECT_TRUE(malformed.got.empty());
}

}  // namespace
}  // namespace platform::qt
