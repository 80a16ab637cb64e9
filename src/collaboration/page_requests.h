// The page's road to the service: one allow-listed request, sent to the signed-in base with the
// account's token, which the page never sees.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"
#include "src/collaboration/collaboration.h"
#include "src/collaboration/service_client.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kUnsupportedServiceRequest = "Unsupported service request.";
inline constexpr std::string_view kUnsupportedRequest = "Unsupported request.";
inline constexpr std::string_view kServiceUnavailable =
    "The collaboration service is unavailable. Your change was not confirmed; reconnect before "
    "trying again.";

struct RequestTimeouts {
  platform::Clock::duration standard = std::chrono::seconds(20);
  // Uploads and downloads of expenses and media.
  platform::Clock::duration long_transfer = std::chrono::seconds(120);
};

struct ServiceRequestOptions {
  ServiceClientSettings client;
  RequestTimeouts timeouts;
};

// The long time-out when the third segment after the leading "/" is exactly "expenses" or
// "media"; else the standard one. Empty segments count, so in "//organizations/x/expenses" the
// third segment is "x".
platform::Clock::duration request_timeout_for(std::string_view path,
                                              const RequestTimeouts& timeouts);

// The URL that goes on the wire: base and path parsed together and used in their serialised
// form, so a space, control character or line break in the path never reaches the request line
// or a header raw. "Unsupported request." when the text does not parse into a sendable URL of the
// base's own origin.
platform::Result<platform::Url> service_request_url(std::string_view base, std::string_view path);

// Answers the service's JSON value (null for 204) or the one text the page receives. Any number
// run at once, each with a client of its own; the limits on each answer bound what one holds.
// The options are the product's settings unless a test shortens the deadlines or adds its CA.
platform::Task<platform::Result<platform::Json>> send_service_request(
    CollaborationState& state, std::string method, std::string path,
    std::optional<platform::Json> body, ServiceRequestOptions options = {});

// The page command: `method`, `path`, optional `body` (null counts as absent), the state.
platform::Task<platform::Result<platform::Json>> shared_request(std::string method,
                                                                std::string path,
                                                                std::optional<platform::Json> body,
                                                                CollaborationState& state);

}  // namespace teamloft::collaboration
