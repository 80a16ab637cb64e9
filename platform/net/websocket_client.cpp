// One of the two translation units of the program that see Boost.Beast (with the HTTP client).
#include "platform/net/websocket_client.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/net/connection.h"

namespace platform::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using error_code = boost::system::error_code;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);

bool is_connectable(const Url& url, const Headers& headers) {
  if (!url.host || url.host->empty() || url.opaque_path || url.fragment) return false;
  if (url.scheme != "wss" && !(url.scheme == "ws" && is_loopback_host(*url.host))) return false;
  if (!url.username.empty() || !url.password.empty()) return false;
  const std::string target = request_target(url);
  if (target.empty() || target.front() != '/' || detail::has_control_or_space(target, false)) {
    return false;
  }
  for (const auto& [name, value] : headers) {
    if (!detail::is_token(name) || detail::has_control_or_space(value, true)) return false;
  }
  return true;
}

// The layer under the WebSocket: it passes bytes through unchanged and tells its owner when the
// WebSocket begins to tear the connection down. The WebSocket does that on its own after a
// failed read (invalid UTF-8, a masked frame, a reserved opcode, the server's close), once its
// close is sent: it then waits for the server to end the connection, and that wait gets a short
// deadline of its own instead of whatever the read had left of its silence limit.
template <class Next>
class TeardownWatch {
 public:
  using executor_type = typename Next::executor_type;
  using next_layer_type = Next;

  TeardownWatch(Next& next, std::function<void()> on_teardown)
      : next_(next), on_teardown_(std::move(on_teardown)) {}

  executor_type get_executor() { return next_.get_executor(); }
  Next& next_layer() { return next_; }
  const Next& next_layer() const { return next_; }

  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    return next_.async_read_some(buffers, std::forward<Token>(token));
  }
  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    return next_.async_write_some(buffers, std::forward<Token>(token));
  }

  void teardown_begins() { on_teardown_(); }

 private:
  Next& next_;
  std::function<void()> on_teardown_;
};

// Found by the WebSocket through argument-dependent lookup; the tear-down itself is the one the
// WebSocket has for the layer below (a TCP half-close, or TLS's closing alert).
template <class Next, class Handler>
void async_teardown(beast::role_type role, TeardownWatch<Next>& stream, Handler&& handler) {
  stream.teardown_begins();
  using beast::async_teardown;
  using websocket::async_teardown;
  async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

}  // namespace

struct WebSocketClient::Impl {
  template <class Operation>
  auto with_socket(Operation operation) -> decltype(operation(
      std::declval<websocket::stream<TeardownWatch<detail::Connection::Plain>>&>())) {
    if (secure) co_return co_await operation(*secure);
    co_return co_await operation(*plain);
  }

  // Settings every stream gets: the message limit, no deadlines of Beast's own (the connection's
  // alarm is the one deadline), the caller's headers on the upgrade, and the read deadline
  // restarted by each ping or pong.
  template <class Stream>
  void configure(Stream& stream, const Headers& headers) {
    // No limit of Beast's own: read() counts the bytes of each message itself.
    stream.read_message_max(0);
    stream.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                      websocket::stream_base::none(), false});
    stream.set_option(
        websocket::stream_base::decorator([headers](websocket::request_type& request) {
          for (const auto& [name, value] : headers) request.set(name, value);
        }));
    stream.control_callback([this](websocket::frame_type kind, beast::string_view) {
      // A pong is ignored like a ping, and like a ping it is something heard from the server.
      // Once the client closes, neither extends the closing handshake's deadline.
      if (kind != websocket::frame_type::close && !over) arm(monotonic_now() + silence_limit);
    });
  }

  void arm(Clock::time_point deadline) {
    armed_until = deadline;
    connection.arm(deadline);
  }
  void disarm() {
    armed_until.reset();
    connection.disarm();
  }
  // The closing handshake may take the close limit, and never longer than the deadline of the
  // operation it is part of.
  void closing_begins() {
    const auto limit = monotonic_now() + close_limit;
    arm(armed_until ? std::min(*armed_until, limit) : limit);
  }
  std::function<void()> closing_watch() {
    return [this] { closing_begins(); };
  }

  std::shared_ptr<ssl::context> tls;
  detail::Connection connection;
  // Declared after the connection, whose streams they use: destroyed first.
  std::optional<websocket::stream<TeardownWatch<detail::Connection::Plain>>> plain;
  std::optional<websocket::stream<TeardownWatch<detail::Connection::Secure>>> secure;
  beast::flat_buffer buffer;
  std::size_t message_limit = 0;
  Clock::duration close_limit{};
  Clock::duration silence_limit{};
  std::optional<Clock::time_point> armed_until;
  bool over = false;
};

WebSocketClient::WebSocketClient(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WebSocketClient::WebSocketClient(WebSocketClient&&) noexcept = default;
WebSocketClient& WebSocketClient::operator=(WebSocketClient&&) noexcept = default;
WebSocketClient::~WebSocketClient() = default;

Task<Result<WebSocketClient>> WebSocketClient::connect(Url url, Headers headers,
                                                       Clock::time_point deadline,
                                                       WebSocketSettings settings) {
  if (!is_connectable(url, headers)) co_return error("connection refused before connecting");
  auto impl = std::make_unique<Impl>();
  impl->message_limit = settings.message_limit;
  impl->close_limit = settings.close_limit;
  impl->tls = detail::shared_client_tls(settings.extra_ca_pem);
  if (!impl->tls) co_return error("TLS set-up failed");
  auto opened = co_await impl->connection.open(url, deadline, *impl->tls);
  if (!opened) co_return opened.error();
  if (impl->connection.secure()) {
    impl->configure(impl->secure.emplace(impl->connection.tls(), impl->closing_watch()), headers);
  } else {
    impl->configure(impl->plain.emplace(impl->connection.plain(), impl->closing_watch()), headers);
  }
  websocket::response_type response;
  const std::string host = url.host_and_port();
  const std::string target = request_target(url);
  const error_code failure = co_await impl->with_socket([&](auto& stream) -> Task<error_code> {
    auto [ec] = co_await stream.async_handshake(response, host, target, kNoThrow);
    co_return ec;
  });
  if (failure == websocket::error::upgrade_declined) {
    co_return error("upgrade refused: HTTP " + std::to_string(response.result_int()));
  }
  if (failure) co_return error("upgrade failed: " + impl->connection.describe(failure));
  impl->disarm();
  co_return WebSocketClient(std::move(impl));
}

Task<Result<WebSocketMessage>> WebSocketClient::read(Clock::duration silence_limit) {
  Impl& impl = *impl_;
  if (impl.over) co_return error("the connection is over");
  impl.silence_limit = silence_limit;
  impl.arm(monotonic_now() + silence_limit);
  impl.buffer.clear();
  WebSocketMessage message;
  bool too_large = false;
  // The message is read in pieces against the limit, so that a message one byte too long is
  // refused as such, whatever its frames announce.
  const error_code failure = co_await impl.with_socket([&](auto& stream) -> Task<error_code> {
    for (;;) {
      const std::size_t room = impl.message_limit + 1 - impl.buffer.size();
      auto [ec, bytes] = co_await stream.async_read_some(impl.buffer, room, kNoThrow);
      (void)bytes;
      if (ec == websocket::error::closed) {
        message.kind = MessageKind::closed;
        message.close_code = static_cast<std::uint16_t>(stream.reason().code);
        message.data = std::string(stream.reason().reason.c_str());
      }
      if (ec) co_return ec;
      if (impl.buffer.size() > impl.message_limit) {
        too_large = true;
        co_return error_code(websocket::error::message_too_big);
      }
      if (stream.is_message_done()) {
        message.kind = stream.got_text() ? MessageKind::text : MessageKind::binary;
        co_return error_code();
      }
    }
  });
  impl.disarm();
  if (!failure) {
    message.data = beast::buffers_to_string(impl.buffer.data());
    co_return message;
  }
  impl.over = true;
  impl.connection.close_socket();
  if (message.kind == MessageKind::closed) co_return message;
  if (too_large) co_return error("message over the limit");
  co_return error("reading failed: " + impl.connection.describe(failure));
}

Task<Result<void>> WebSocketClient::send_text(std::string text, Clock::time_point deadline) {
  Impl& impl = *impl_;
  if (impl.over) co_return error("the connection is over");
  impl.arm(deadline);
  const error_code failure = co_await impl.with_socket([&](auto& stream) -> Task<error_code> {
    stream.text(true);
    auto [ec, bytes] = co_await stream.async_write(asio::buffer(text), kNoThrow);
    (void)bytes;
    co_return ec;
  });
  impl.disarm();
  if (!failure) co_return success();
  impl.over = true;
  impl.connection.close_socket();
  co_return error("sending failed: " + impl.connection.describe(failure));
}

Task<void> WebSocketClient::close(Clock::time_point deadline) {
  Impl& impl = *impl_;
  if (!impl.over) {
    impl.over = true;
    impl.arm(deadline);
    co_await impl.with_socket([&](auto& stream) -> Task<error_code> {
      auto [ec] = co_await stream.async_close(websocket::close_code::normal, kNoThrow);
      co_return ec;
    });
    impl.disarm();
  }
  impl.connection.close_socket();
}

}  // namespace platform::net
