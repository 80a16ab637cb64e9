#include "src/collaboration/service_calls.h"

#include <utility>

#include "src/collaboration/page_requests.h"

namespace teamloft::collaboration {

OwnRequest json_post(std::string_view path, platform::Json body) {
  OwnRequest request;
  request.method = "POST";
  request.path = path;
  request.body = std::move(body);
  return request;
}

OwnRequest bearer_request(std::string_view method, std::string_view path, std::string token) {
  OwnRequest request;
  request.method = method;
  request.path = path;
  request.bearer = std::move(token);
  return request;
}

platform::Task<platform::Result<ServiceAnswer>> send_own_request(const ServiceClient& client,
                                                                 std::string base,
                                                                 OwnRequest request) {
  auto url = service_request_url(base, request.path);
  if (!url) co_return url.error();
  // The sign-in's own requests carry no authorization, so the page's request form (which always
  // carries the token) is not used here.
  ServiceRequest wire;
  wire.method = std::move(request.method);
  wire.url = std::move(*url);
  wire.timeout = request.timeout;
  wire.headers.emplace_back("User-Agent", "Teamloft-Desktop");
  if (request.bearer) wire.headers.emplace_back("Authorization", "Bearer " + *request.bearer);
  if (request.body) {
    wire.headers.emplace_back("Content-Type", "application/json");
    wire.body = platform::write_json(*request.body);
  }
  if (!is_sendable_service_request(wire)) {
    co_return platform::error(kUnsupportedRequest);
  }
  co_return co_await client.send(std::move(wire));
}

platform::Task<void> send_and_ignore(ServiceClientSettings settings, std::string base,
                                     OwnRequest request) {
  auto client = build_service_client(settings);
  if (!client) co_return;
  auto answer = co_await send_own_request(*client, std::move(base), std::move(request));
  // The outcome is not used, but the answer is read to its end so that the service sees the
  // exchange complete before the connection closes.
  if (answer) (void)co_await answer->read_body();
}

std::optional<std::string> string_member(const platform::Json& answer, const char* name) {
  if (!answer.is_object()) return std::nullopt;
  const auto found = answer.find(name);
  if (found == answer.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace teamloft::collaboration
