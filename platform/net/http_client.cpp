// One of the two translation units of the program that see Boost.Beast (with the WebSocket
// client).
#include "platform/net/http_client.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <cctype>
#include <tuple>
#include <vector>

#include "platform/net/connection.h"
#include "platform/net/loopback.h"
#include "platform/net/name_lookup.h"
#include "platform/net/tls_setup.h"

namespace platform::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);

using Parser = http::response_parser<http::string_body>;
using PartParser = http::response_parser<http::buffer_body>;

// The largest part a streamed body is handed over in.
constexpr std::size_t kPartSize = 64u << 10;

// Takes the body over: the request is not used again once it is on its way.
http::request<http::string_body> make_request(HttpRequest& request) {
  http::request<http::string_body> message;
  message.method_string(request.method);
  message.target(request_target(request.url));
  message.version(11);
  message.set(http::field::host, request.url.host_and_port());
  for (const auto& [name, value] : request.headers) message.set(name, value);
  if (request.body) message.body() = std::move(*request.body);
  message.prepare_payload();
  return message;
}

}  // namespace

std::string request_target(const Url& url) {
  std::string target = url.pathname();
  if (url.query) target += "?" + *url.query;
  return target;
}

bool is_sendable_request(const HttpRequest& request) {
  const auto& url = request.url;
  if (!detail::is_token(request.method)) return false;
  if (!url.host || url.host->empty() || url.opaque_path) return false;
  if (url.scheme != "https" && !(url.scheme == "http" && is_loopback_host(*url.host))) return false;
  if (!url.username.empty() || !url.password.empty()) return false;
  const std::string target = request_target(url);
  if (target.empty() || target.front() != '/' || detail::has_control_or_space(target, false)) {
    return false;
  }
  if (detail::has_control_or_space(url.host_and_port(), false)) return false;
  for (const auto& [name, value] : request.headers) {
    if (!detail::is_token(name) || detail::has_control_or_space(value, true)) return false;
  }
  return true;
}

struct HttpClient::Shared {
  // Each stream makes its own SSL handle from it, which OpenSSL allows concurrently.
  std::shared_ptr<ssl::context> tls;
  HttpClientSettings settings;
};

struct HttpAnswer::Exchange {
  detail::Connection connection;
  beast::flat_buffer buffer;
  std::optional<Parser> parser;
  // Takes over from `parser` when the body is read in parts.
  std::optional<PartParser> part_parser;
  std::size_t body_limit = 0;
  bool body_read = false;

  // The body is read once, and not at all when its announced size is over the limit.
  Result<void> begin_body() {
    if (body_read) return error("the body was already read");
    body_read = true;
    const auto announced = parser->content_length();
    if (announced && *announced > body_limit) {
      return error("the answer is larger than the body limit");
    }
    return success();
  }

  const http::response_header<>& head() const {
    if (part_parser) return part_parser->get();
    return parser->get();
  }
};

HttpAnswer::HttpAnswer(std::unique_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
HttpAnswer::HttpAnswer(HttpAnswer&&) noexcept = default;
HttpAnswer& HttpAnswer::operator=(HttpAnswer&&) noexcept = default;
HttpAnswer::~HttpAnswer() = default;

unsigned HttpAnswer::status() const {
  return exchange_->head().result_int();
}

std::optional<std::string> HttpAnswer::header(std::string_view name) const {
  const auto& fields = exchange_->head();
  const auto found = fields.find(beast::string_view(name.data(), name.size()));
  if (found == fields.end()) return std::nullopt;
  return std::string(found->value());
}

Task<Result<std::string>> HttpAnswer::read_body() {
  Exchange& exchange = *exchange_;
  if (auto begun = exchange.begin_body(); !begun) co_return begun.error();
  if (!exchange.parser->is_done()) {
    const error_code failure =
        co_await exchange.connection.with_stream([&](auto& stream) -> Task<error_code> {
          auto [ec, bytes] =
              co_await http::async_read(stream, exchange.buffer, *exchange.parser, kNoThrow);
          (void)bytes;
          co_return ec;
        });
    // A connection cut short (also a TLS stream without its closing alert) is a failure: the
    // body could be a truncated value that still parses.
    if (failure)
      co_return error("reading the answer failed: " + exchange.connection.describe(failure));
  }
  co_return std::move(exchange.parser->get().body());
}

Task<Result<void>> HttpAnswer::read_body_parts(BodySink sink, Clock::duration silence) {
  Exchange& exchange = *exchange_;
  if (auto begun = exchange.begin_body(); !begun) co_return begun.error();
  // Only the head has been parsed, so the parser can change its body kind; bytes of the body
  // that arrived with the head wait in the buffer.
  PartParser& parser = exchange.part_parser.emplace(std::move(*exchange.parser));
  exchange.parser.reset();
  parser.body_limit(exchange.body_limit);
  std::vector<char> part(kPartSize);
  // Each read takes as much as the buffer has room for, and it starts with room for a few
  // hundred bytes only.
  exchange.buffer.reserve(kPartSize);
  while (!parser.is_done()) {
    parser.get().body().data = part.data();
    parser.get().body().size = part.size();
    exchange.connection.arm(monotonic_now() + silence);
    // One read of the stream at a time, so that a trickle is handed on as it comes and every
    // wait has its own limit.
    auto [failure, bytes] = co_await exchange.connection.with_stream(
        [&](auto& stream) -> Task<std::tuple<error_code, std::size_t>> {
          co_return co_await http::async_read_some(stream, exchange.buffer, parser, kNoThrow);
        });
    (void)bytes;
    if (failure == http::error::need_buffer) failure = {};
    if (failure) {
      co_return error("reading the answer failed: " + exchange.connection.describe(failure));
    }
    const std::size_t filled = part.size() - parser.get().body().size;
    if (filled == 0) continue;
    if (auto taken = sink(std::string_view(part.data(), filled)); !taken) co_return taken;
  }
  exchange.connection.disarm();
  co_return success();
}

HttpClient::HttpClient(std::shared_ptr<const Shared> shared) : shared_(std::move(shared)) {}

Task<Result<HttpAnswer>> HttpClient::send(HttpRequest request) const {
  if (!is_sendable_request(request)) co_return error("request refused before sending");
  const HttpClientSettings& settings = shared_->settings;
  const auto deadline = monotonic_now() + request.timeout.value_or(settings.timeout);

  auto exchange = std::make_unique<HttpAnswer::Exchange>();
  auto opened = co_await exchange->connection.open(request.url, deadline, *shared_->tls);
  if (!opened) co_return opened.error();

  auto message = make_request(request);
  const error_code sent =
      co_await exchange->connection.with_stream([&](auto& stream) -> Task<error_code> {
        auto [ec, bytes] = co_await http::async_write(stream, message, kNoThrow);
        (void)bytes;
        co_return ec;
      });
  if (sent) co_return error("sending failed: " + exchange->connection.describe(sent));

  // Interim 1xx heads are skipped; the first final head is the answer (a 3xx included).
  for (;;) {
    exchange->parser.emplace();
    // No body limit while the head is read: an answer announcing a large body still has its
    // status, and the limit makes its body unreadable instead (set below).
    exchange->parser->body_limit(boost::none);
    exchange->parser->header_limit(static_cast<std::uint32_t>(settings.header_limit));
    const error_code head =
        co_await exchange->connection.with_stream([&](auto& stream) -> Task<error_code> {
          auto [ec, bytes] = co_await http::async_read_header(stream, exchange->buffer,
                                                              *exchange->parser, kNoThrow);
          (void)bytes;
          co_return ec;
        });
    if (head) co_return error("no answer: " + exchange->connection.describe(head));
    const unsigned status = exchange->parser->get().result_int();
    if (status < 100 || status >= 200 || status == 101) break;
  }
  exchange->parser->body_limit(settings.body_limit);
  exchange->body_limit = settings.body_limit;
  co_return HttpAnswer(std::move(exchange));
}

Result<HttpClient> build_http_client(const HttpClientSettings& settings) {
  auto shared = std::make_shared<HttpClient::Shared>();
  shared->settings = settings;
  shared->tls = detail::shared_client_tls(settings.extra_ca_pem);
  if (!shared->tls) return error("TLS set-up failed");
  return HttpClient(std::move(shared));
}

}  // namespace platform::net
