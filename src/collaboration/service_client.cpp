/*
 * Builds requests with the headers the service expects, checks them before sending, and creates
 * the HTTP client that sends them.
 */
#include "src/collaboration/service_client.h"

#include <utility>

namespace teamloft::collaboration {

ServiceRequest make_service_request(std::string method, platform::Url url, std::string_view token,
                                    std::optional<std::string> json_body) {
  ServiceRequest request;
  request.method = std::move(method);
  request.url = std::move(url);
  request.headers.emplace_back("User-Agent", "Teamloft-Desktop");
  request.headers.emplace_back("Authorization", "Bearer " + std::string(token));
  // The content type goes along only with a body; an empty string still counts as one, only
  // nullopt does not.
  if (json_body) {
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = std::move(json_body);
  }
  return request;
}

bool is_sendable_service_request(const ServiceRequest& request) {
  const auto& method = request.method;
  // The comparison is case-sensitive, so "get" is refused.
  if (method != "GET" && method != "POST" && method != "PATCH" && method != "DELETE") return false;
  return platform::net::is_sendable_request(request);
}

platform::Result<ServiceClient> build_service_client(const ServiceClientSettings& settings) {
  auto client = platform::net::build_http_client(settings);
  // The HTTP client's own diagnostic is replaced by the fixed sentence.
  if (!client) return platform::error(kCouldNotInitializeConnection);
  return std::move(*client);
}

}  // namespace teamloft::collaboration
