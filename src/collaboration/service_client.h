// The HTTP client of the collaboration service: TLS with the system's certificate authorities,
// peer and host-name checks, plain HTTP only to this computer, one deadline over the whole
// exchange, no redirect ever followed. Each operation builds its own client; nothing is pooled.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kCouldNotInitializeConnection =
    "Could not initialize service connection.";
inline constexpr std::string_view kInvalidServiceResponse =
    "The service returned an invalid response.";
inline constexpr std::string_view kServiceCouldNotComplete =
    "The service could not complete this request.";

inline constexpr std::chrono::seconds kServiceTimeout{20};

struct ServiceClientSettings {
  // Over connecting, sending, the answer's head and its body; a request may bring its own.
  platform::Clock::duration timeout = kServiceTimeout;
  // Larger answers are not read: the service's JSON answers are far smaller.
  std::size_t body_limit = 64u << 20;
  std::size_t header_limit = 64u << 10;
  // PEM certificates trusted besides the system store (tests run a service with their own CA).
  std::string extra_ca_pem;
};

struct ServiceRequest {
  std::string method;  // "GET", "POST", "PATCH" or "DELETE"
  platform::Url url;   // sent as its serialisation: origin in Host, path and query as the target
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> json_body;              // sent with content type application/json
  std::optional<platform::Clock::duration> timeout;  // replaces the client's for this request
};

// True when the request can go on the wire as it is: a known method, http(s) with a host, plain
// HTTP only to a loopback host, and no control character or space in the target or a header.
bool is_sendable_request(const ServiceRequest& request);

// An answer whose head has arrived; the body is still on the connection, under the same deadline.
class ServiceAnswer {
 public:
  struct Exchange;
  explicit ServiceAnswer(std::unique_ptr<Exchange> exchange);
  ServiceAnswer(ServiceAnswer&&) noexcept;
  ServiceAnswer& operator=(ServiceAnswer&&) noexcept;
  ~ServiceAnswer();

  unsigned status() const;
  std::optional<std::string> header(std::string_view name) const;
  // Reads the whole body once; fails on a transport error, the deadline or the body limit.
  platform::Task<platform::Result<std::string>> read_body();

 private:
  std::unique_ptr<Exchange> exchange_;
};

class ServiceClient {
 public:
  struct Shared;
  explicit ServiceClient(std::shared_ptr<const Shared> shared);

  // Completes once the answer's head has arrived. A failure (name lookup, connection, TLS,
  // sending, the deadline) comes back as a diagnostic for the caller to word.
  platform::Task<platform::Result<ServiceAnswer>> send(ServiceRequest request) const;

 private:
  std::shared_ptr<const Shared> shared_;
};

// The service's client with its fixed settings, or "Could not initialize service connection.".
platform::Result<ServiceClient> build_service_client(const ServiceClientSettings& settings = {});

// 204 gives null without reading; otherwise the body must be one JSON value ("The service returned
// an invalid response."); 2xx gives that value; any other status gives the body's "error" string
// as sent, or "The service could not complete this request.".
platform::Task<platform::Result<platform::Json>> read_service_response(ServiceAnswer answer);

// The rule of read_service_response for a body already read.
platform::Result<platform::Json> interpret_service_answer(unsigned status, std::string_view body);

}  // namespace teamloft::collaboration
