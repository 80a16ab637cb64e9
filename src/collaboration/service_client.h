// The collaboration service's own rules over the program's HTTP client (platform/net): its
// settings, the headers every request carries, and how an answer is read.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/net/http_client.h"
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

// The most memory a parsed answer may take, by the JSON reader's estimate. The body limit alone
// does not bound it: a body of empty objects ("[{},{},...]") takes some 27 times its size once
// parsed, so a 60 MiB body would take over 1.5 GB. With this cap an answer's tree takes no more
// than the largest body, while an answer of long texts (a receipt or a media item) can still use
// the whole body limit. A larger answer counts as an invalid one.
inline constexpr std::size_t kServiceAnswerSizeLimit = 64u << 20;

// The client's settings: the service's deadline, a 64 MiB body limit (its JSON answers are far
// smaller) and a 64 KiB head limit; tests add their CA.
using ServiceClientSettings = platform::net::HttpClientSettings;
using ServiceRequest = platform::net::HttpRequest;
using ServiceAnswer = platform::net::HttpAnswer;
using ServiceClient = platform::net::HttpClient;

// A request as the service expects it: the program's user agent, the account's bearer token, and
// a JSON body with its content type when one goes along.
ServiceRequest make_service_request(std::string method, platform::Url url, std::string_view token,
                                    std::optional<std::string> json_body);

// True when the request can go on the wire as it is: one of the service's methods ("GET",
// "POST", "PATCH", "DELETE") and the HTTP client's own rule (https, or http to a loopback host;
// no control character or space in the target or a header).
bool is_sendable_service_request(const ServiceRequest& request);

// The service's client with its fixed settings, or "Could not initialize service connection.".
platform::Result<ServiceClient> build_service_client(const ServiceClientSettings& settings = {});

// 204 gives null without reading; otherwise the body must be one JSON value within the size limit
// ("The service returned an invalid response."); 2xx gives that value; any other status gives the
// body's "error" string as sent, or "The service could not complete this request.".
platform::Task<platform::Result<platform::Json>> read_service_response(ServiceAnswer answer);

// The rule of read_service_response for a body already read.
platform::Result<platform::Json> interpret_service_answer(unsigned status, std::string_view body);

}  // namespace teamloft::collaboration
