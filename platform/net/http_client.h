// The HTTP client of the program: TLS with the system's certificate authorities, peer and
// host-name checks, plain HTTP only to this computer, one deadline over name lookup, connection,
// handshake, request, head and body (or, for a body read in parts, a limit on each silence of the
// body instead), limits on the head and the body, and no redirect ever followed. Each operation
// builds its own client and its own connections; only the TLS context (the trusted authorities and
// what was looked up of them) is shared by the process.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"

namespace platform::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct HttpClientSettings {
  // Over lookup, connection, handshake, sending, the answer's head and its body; a request may
  // bring its own.
  Clock::duration timeout = std::chrono::seconds(20);
  // Larger answers are not read.
  std::size_t body_limit = 64u << 20;
  std::size_t header_limit = 64u << 10;
  // PEM certificates trusted besides the system store (tests run services with their own CA).
  std::string extra_ca_pem;
};

struct HttpRequest {
  std::string method;  // a token such as "GET"
  Url url;  // sent as its serialisation: origin in Host, path and query (as written) as the target
  Headers headers;
  std::optional<std::string> body;         // sent with Content-Length; the caller names its type
  std::optional<Clock::duration> timeout;  // replaces the client's for this request
};

// The request target: the path and the query as the URL holds them, "?" of an empty query
// included, so that the wire carries what the caller wrote.
std::string request_target(const Url& url);

// True when the request can go on the wire as it is: a token method, http(s) with a host and no
// credentials, plain HTTP only to a loopback host, and no control character or space in the
// target or a header.
bool is_sendable_request(const HttpRequest& request);

// An answer whose head has arrived; the body is still on the connection, under the same deadline.
class HttpAnswer {
 public:
  struct Exchange;
  explicit HttpAnswer(std::unique_ptr<Exchange> exchange);
  HttpAnswer(HttpAnswer&&) noexcept;
  HttpAnswer& operator=(HttpAnswer&&) noexcept;
  ~HttpAnswer();

  unsigned status() const;
  std::optional<std::string> header(std::string_view name) const;
  // Reads the whole body once; fails on a transport error, the deadline or the body limit.
  Task<Result<std::string>> read_body();
  // Instead of `read_body`: hands the body to `sink` part by part as it arrives, never holding
  // more than one part. The request's deadline no longer applies; each wait for more bytes is
  // bounded by `silence` instead, so a slow but steady body takes as long as it needs while a
  // stalled one ends. Fails on a transport error, the silence limit, the body limit, or the
  // first failure of `sink`, whose error comes back as it is.
  using BodySink = std::function<Result<void>(std::string_view part)>;
  Task<Result<void>> read_body_parts(BodySink sink, Clock::duration silence);

 private:
  std::unique_ptr<Exchange> exchange_;
};

class HttpClient {
 public:
  struct Shared;
  explicit HttpClient(std::shared_ptr<const Shared> shared);

  // Completes once the answer's first final head has arrived (a redirect is an answer like any
  // other). A failure (lookup, connection, TLS, sending, the deadline, the head limit) comes back
  // as a diagnostic for the caller to word.
  Task<Result<HttpAnswer>> send(HttpRequest request) const;

 private:
  std::shared_ptr<const Shared> shared_;
};

// A client with these settings, or a diagnostic when TLS cannot be set up.
Result<HttpClient> build_http_client(const HttpClientSettings& settings);

}  // namespace platform::net
