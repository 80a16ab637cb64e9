// The only translation unit of the program that sees Boost.Beast and OpenSSL.
#include "src/collaboration/service_client.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <cctype>
#include <cstdlib>

#include "src/collaboration/service_url.h"

namespace teamloft::collaboration {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;
using platform::Task;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);

using Parser = http::response_parser<http::string_body>;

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

std::string request_target(const platform::Url& url) {
  return url.pathname() + url.search();
}

// The host as a name to resolve or an address literal: IPv6 without its brackets.
std::string bare_host(const platform::Url& url) {
  std::string host = url.host.value_or("");
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  return host;
}

}  // namespace

struct ServiceClient::Shared {
  // Mutable: each stream makes its own SSL handle from it, which OpenSSL allows concurrently.
  mutable ssl::context tls{ssl::context::tls_client};
  ServiceClientSettings settings;
};

struct ServiceAnswer::Exchange {
  explicit Exchange(const asio::any_io_executor& executor) : plain(executor) {}

  // Ends whatever the exchange is waiting for once the deadline passes, by the runtime's clock:
  // closing the socket makes the pending operation fail.
  void arm_deadline(const asio::any_io_executor& executor, platform::Clock::time_point deadline) {
    deadline_alarm.emplace(executor, deadline, [this] {
      error_code ignored;
      if (secure) {
        beast::get_lowest_layer(*secure).socket().close(ignored);
      } else {
        plain.socket().close(ignored);
      }
    });
  }

  template <class Read>
  Task<error_code> with_stream(Read read) {
    if (secure) co_return co_await read(*secure);
    co_return co_await read(plain);
  }

  beast::tcp_stream plain;  // used directly for HTTP, moved under TLS for HTTPS
  std::unique_ptr<beast::ssl_stream<beast::tcp_stream>> secure;
  beast::flat_buffer buffer;
  std::optional<Parser> parser;
  std::size_t body_limit = 0;
  bool body_read = false;
  // Declared last: dropped first, so it never rings into a stream being destroyed.
  std::optional<platform::Alarm> deadline_alarm;
};

ServiceAnswer::ServiceAnswer(std::unique_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
ServiceAnswer::ServiceAnswer(ServiceAnswer&&) noexcept = default;
ServiceAnswer& ServiceAnswer::operator=(ServiceAnswer&&) noexcept = default;
ServiceAnswer::~ServiceAnswer() = default;

unsigned ServiceAnswer::status() const {
  return exchange_->parser->get().result_int();
}

std::optional<std::string> ServiceAnswer::header(std::string_view name) const {
  const auto& fields = exchange_->parser->get();
  const auto found = fields.find(beast::string_view(name.data(), name.size()));
  if (found == fields.end()) return std::nullopt;
  return std::string(found->value());
}

Task<platform::Result<std::string>> ServiceAnswer::read_body() {
  Exchange& exchange = *exchange_;
  if (exchange.body_read) co_return platform::error("the body was already read");
  exchange.body_read = true;
  const auto announced = exchange.parser->content_length();
  if (announced && *announced > exchange.body_limit) {
    co_return platform::error("the answer is larger than the body limit");
  }
  if (!exchange.parser->is_done()) {
    const error_code failure = co_await exchange.with_stream([&](auto& stream) -> Task<error_code> {
      auto [ec, bytes] =
          co_await http::async_read(stream, exchange.buffer, *exchange.parser, kNoThrow);
      (void)bytes;
      co_return ec;
    });
    // A connection cut short (also a TLS stream without its closing alert) is a failure: the
    // body could be a truncated value that still parses.
    if (failure) co_return platform::error("reading the answer failed: " + failure.message());
  }
  co_return std::move(exchange.parser->get().body());
}

ServiceClient::ServiceClient(std::shared_ptr<const Shared> shared) : shared_(std::move(shared)) {}

bool is_sendable_request(const ServiceRequest& request) {
  const auto& url = request.url;
  if (request.method != "GET" && request.method != "POST" && request.method != "PATCH" &&
      request.method != "DELETE") {
    return false;
  }
  if (!url.host || url.host->empty() || url.opaque_path) return false;
  if (url.scheme != "https" && !(url.scheme == "http" && is_loopback_host(*url.host))) return false;
  if (!url.username.empty() || !url.password.empty()) return false;
  const std::string target = request_target(url);
  if (target.empty() || target.front() != '/' || has_control_or_space(target, false)) return false;
  if (has_control_or_space(url.host_and_port(), false)) return false;
  for (const auto& [name, value] : request.headers) {
    if (!is_token(name) || has_control_or_space(value, true)) return false;
  }
  return true;
}

namespace {

// Name lookup under the deadline. The system resolver cannot be interrupted, so it runs on the
// blocking pool and the request stops waiting for it when the deadline passes.
Task<std::pair<error_code, tcp::resolver::results_type>> resolve(
    const asio::any_io_executor& executor, const std::string& host, std::uint16_t port,
    platform::Clock::time_point deadline) {
  using Outcome = std::pair<error_code, tcp::resolver::results_type>;
  error_code literal_failure;
  const auto address = asio::ip::make_address(host, literal_failure);
  if (!literal_failure) {
    co_return Outcome{error_code(), tcp::resolver::results_type::create(
                                        tcp::endpoint(address, port), host, std::to_string(port))};
  }
  // The first of the lookup and the deadline gives the outcome.
  platform::OneShot<Outcome> outcome;
  asio::post(platform::blocking_pool(), [outcome, host, port]() mutable {
    asio::io_context local;
    tcp::resolver resolver(local);
    Outcome found;
    found.second = resolver.resolve(host, std::to_string(port), found.first);
    outcome.send(std::move(found));
  });
  platform::Alarm alarm(executor, deadline, [outcome]() mutable {
    outcome.send(Outcome{beast::error::timeout, {}});
  });
  auto received = co_await outcome.receive();
  co_return std::move(*received);
}

bool all_loopback(const tcp::resolver::results_type& results) {
  for (const auto& entry : results) {
    if (!entry.endpoint().address().is_loopback()) return false;
  }
  return !results.empty();
}

// Peer verification against the host the URL names: a domain by name (and sent as SNI), an
// address literal by the certificate's IP entries.
bool prepare_tls(SSL* handle, const std::string& host) {
  X509_VERIFY_PARAM* param = SSL_get0_param(handle);
  X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  error_code not_literal;
  asio::ip::make_address(host, not_literal);
  if (!not_literal) return X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
  if (SSL_set_tlsext_host_name(handle, host.c_str()) != 1) return false;
  return X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size()) == 1;
}

http::request<http::string_body> make_request(const ServiceRequest& request) {
  http::request<http::string_body> message;
  message.method(http::string_to_verb(request.method));
  message.target(request_target(request.url));
  message.version(11);
  message.set(http::field::host, request.url.host_and_port());
  message.set(http::field::user_agent, "Teamloft-Desktop");
  for (const auto& [name, value] : request.headers) message.set(name, value);
  if (request.json_body) {
    message.set(http::field::content_type, "application/json");
    message.body() = *request.json_body;
  }
  message.prepare_payload();
  return message;
}

// The system's certificate authorities through the hashed directory, looked up by subject only
// when a chain needs them: loading the whole bundle file instead would cost every request tens
// of milliseconds, since each operation builds its own client.
bool trust_system_store(SSL_CTX* context) {
  const char* directory = std::getenv(X509_get_default_cert_dir_env());
  if (directory == nullptr || *directory == '\0') directory = X509_get_default_cert_dir();
  return SSL_CTX_load_verify_dir(context, directory) == 1;
}

}  // namespace

Task<platform::Result<ServiceAnswer>> ServiceClient::send(ServiceRequest request) const {
  if (!is_sendable_request(request)) co_return platform::error("request refused before sending");
  const ServiceClientSettings& settings = shared_->settings;
  const auto deadline = platform::monotonic_now() + request.timeout.value_or(settings.timeout);
  const auto executor = co_await asio::this_coro::executor;
  const bool tls = request.url.scheme == "https";
  const std::uint16_t port = request.url.port.value_or(tls ? 443 : 80);
  const std::string host = bare_host(request.url);

  auto [resolve_failure, endpoints] = co_await resolve(executor, host, port, deadline);
  if (resolve_failure)
    co_return platform::error("name lookup failed: " + resolve_failure.message());
  // Plain HTTP is allowed for development on this computer only, whatever the name resolves to.
  if (!tls && !all_loopback(endpoints)) co_return platform::error("plain HTTP off loopback");

  auto exchange = std::make_unique<ServiceAnswer::Exchange>(executor);
  exchange->arm_deadline(executor, deadline);
  {
    auto [ec, endpoint] = co_await exchange->plain.async_connect(endpoints, kNoThrow);
    (void)endpoint;
    if (ec) co_return platform::error("connection failed: " + ec.message());
  }
  if (tls) {
    exchange->secure = std::make_unique<beast::ssl_stream<beast::tcp_stream>>(
        std::move(exchange->plain), shared_->tls);
    if (!prepare_tls(exchange->secure->native_handle(), host)) {
      co_return platform::error("TLS set-up failed");
    }
    auto [ec] = co_await exchange->secure->async_handshake(ssl::stream_base::client, kNoThrow);
    if (ec) co_return platform::error("TLS handshake failed: " + ec.message());
  }

  auto message = make_request(request);
  const error_code sent = co_await exchange->with_stream([&](auto& stream) -> Task<error_code> {
    auto [ec, bytes] = co_await http::async_write(stream, message, kNoThrow);
    (void)bytes;
    co_return ec;
  });
  if (sent) co_return platform::error("sending failed: " + sent.message());

  // Interim 1xx heads are skipped; the first final head is the answer (a 3xx included).
  for (;;) {
    exchange->parser.emplace();
    // No body limit while the head is read: an answer announcing a large body still has its
    // status, and the limit makes its body unreadable instead (set below).
    exchange->parser->body_limit(boost::none);
    exchange->parser->header_limit(static_cast<std::uint32_t>(settings.header_limit));
    const error_code head = co_await exchange->with_stream([&](auto& stream) -> Task<error_code> {
      auto [ec, bytes] =
          co_await http::async_read_header(stream, exchange->buffer, *exchange->parser, kNoThrow);
      (void)bytes;
      co_return ec;
    });
    if (head) co_return platform::error("no answer: " + head.message());
    const unsigned status = exchange->parser->get().result_int();
    if (status < 100 || status >= 200 || status == 101) break;
  }
  exchange->parser->body_limit(settings.body_limit);
  exchange->body_limit = settings.body_limit;
  co_return ServiceAnswer(std::move(exchange));
}

platform::Result<ServiceClient> build_service_client(const ServiceClientSettings& settings) {
  auto shared = std::make_shared<ServiceClient::Shared>();
  shared->settings = settings;
  error_code failure;
  shared->tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                              ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                              ssl::context::no_tlsv1_1,
                          failure);
  if (!failure && !trust_system_store(shared->tls.native_handle())) {
    failure = asio::error::invalid_argument;
  }
  if (!failure && !settings.extra_ca_pem.empty()) {
    shared->tls.add_certificate_authority(asio::buffer(settings.extra_ca_pem), failure);
  }
  if (!failure) shared->tls.set_verify_mode(ssl::verify_peer, failure);
  if (failure) return platform::error(std::string(kCouldNotInitializeConnection));
  return ServiceClient(std::move(shared));
}

}  // namespace teamloft::collaboration
