// The client's own requests to the service (sign-in, account check, sign-out), as opposed to the
// page's allow-listed ones: a method and a path on the validated base, an optional JSON body and
// bearer token, and an optional time-out of the request's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "src/collaboration/service_client.h"

namespace teamloft::collaboration {

struct OwnRequest {
  std::string method;
  std::string path;
  std::optional<platform::Json> body;
  std::optional<std::string> bearer;  // sent as "Authorization: Bearer <token>"
  std::optional<platform::Clock::duration> timeout;
};

// A POST with a JSON body and no authorization (the sign-in's own requests).
OwnRequest json_post(std::string_view path, platform::Json body);
// A request without body that carries the account's token.
OwnRequest bearer_request(std::string_view method, std::string_view path, std::string token);

// The answer's head, or a diagnostic when the request could not be sent or no answer came in
// time (a request that cannot go on the wire as it is counts as not sent).
platform::Task<platform::Result<ServiceAnswer>> send_own_request(const ServiceClient& client,
                                                                 std::string base,
                                                                 OwnRequest request);

// The string member `name` of a service answer, when the answer is an object that has one.
std::optional<std::string> string_member(const platform::Json& answer, const char* name);

// Builds a client of its own, sends the request and waits for its outcome, which nobody needs:
// the sign-out and the sign-in's cancel requests. Nothing is sent when no client can be built.
platform::Task<void> send_and_ignore(ServiceClientSettings settings, std::string base,
                                     OwnRequest request);

}  // namespace teamloft::collaboration
