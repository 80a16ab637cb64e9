#include "platform/net/connection.h"

#include <cctype>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace platform::net::detail {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using error_code = boost::system::error_code;

namespace {
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
}  // namespace

bool has_control_or_space(std::string_view text, bool allow_space) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f || (c == ' ' && !allow_space)) return true;
  }
  return false;
}

bool is_token(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    const bool ok =
        std::isalnum(c) ||
        std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    if (!ok) return false;
  }
  return true;
}

std::string bare_host(const Url& url) {
  std::string host = url.host.value_or("");
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  return host;
}

bool all_loopback(const Endpoints& endpoints) {
  for (const auto& entry : endpoints) {
    if (!entry.endpoint().address().is_loopback()) return false;
  }
  return !endpoints.empty();
}

Task<Result<void>> Connection::open(const Url& url, Clock::time_point deadline, ssl::context& tls) {
  executor_ = co_await asio::this_coro::executor;
  const bool encrypted = url.scheme == "https" || url.scheme == "wss";
  const std::uint16_t port = url.port.value_or(encrypted ? 443 : 80);
  const std::string host = bare_host(url);

  auto [lookup_failure, endpoints] = co_await resolve(host, port, deadline);
  if (lookup_failure) co_return error("name lookup failed: " + lookup_failure.message());
  // Unencrypted connections are for development on this computer only, whatever the name
  // resolves to.
  if (!encrypted && !all_loopback(endpoints)) co_return error("plain connection off loopback");

  plain_.emplace(executor_);
  arm(deadline);
  auto [connect_failure, endpoint] = co_await asio::async_connect(*plain_, endpoints, kNoThrow);
  (void)endpoint;
  if (connect_failure) co_return error("connection failed: " + describe(connect_failure));
  // Every write goes out at once. With Nagle's algorithm a small write that follows one not yet
  // acknowledged (a WebSocket client's answer to a close, right after its first text) waits for
  // the peer's delayed acknowledgement, some 40 ms, for no gain: these clients write whole
  // requests and messages, never a stream of small pieces.
  error_code ignored;
  plain_->set_option(asio::ip::tcp::no_delay(true), ignored);
  if (!encrypted) co_return success();

  secure_ = std::make_unique<Secure>(std::move(*plain_), tls);
  plain_.reset();
  if (!prepare_tls_peer(secure_->native_handle(), host)) co_return error("TLS set-up failed");
  auto [handshake_failure] = co_await secure_->async_handshake(ssl::stream_base::client, kNoThrow);
  if (handshake_failure) {
    co_return error("TLS handshake failed: " + describe(handshake_failure));
  }
  co_return success();
}

void Connection::arm(Clock::time_point deadline) {
  alarm_.reset();
  alarm_.emplace(executor_, deadline, [this] {
    timed_out_ = true;
    close_socket();
  });
}

void Connection::close_socket() {
  error_code ignored;
  if (secure_) {
    secure_->lowest_layer().close(ignored);
  } else if (plain_) {
    plain_->close(ignored);
  }
}

std::string Connection::describe(const error_code& failure) const {
  if (timed_out_) return "timed out";
  return failure.message();
}

}  // namespace platform::net::detail
