/*
 * Carries a page's request to the service and turns the outcome into one JSON value or one error
 * text. The request passes a chain of checks (allow list, session, client, URL, finished request)
 * before anything is sent, and the first that fails ends it. The path is read three times on the
 * way: as given for the allow list, joined to the base for the URL, and again for the time-out.
 */
#include "src/collaboration/page_requests.h"

#include "src/collaboration/service_allowlist.h"

namespace teamloft::collaboration {

platform::Clock::duration request_timeout_for(std::string_view path,
                                              const RequestTimeouts& timeouts) {
  // Segments are counted from the text before the first "/" (empty for a path that begins with
  // "/"), so in "/organizations/{id}/expenses" the word "expenses" is segment 3.
  std::size_t start = 0;
  // Each round moves past one "/". "/organizations/7" has only two, so the third search finds none
  // and the standard time-out applies.
  for (int segment = 0; segment < 3; ++segment) {
    const auto slash = path.find('/', start);
    if (slash == std::string_view::npos) return timeouts.standard;
    start = slash + 1;
  }
  const auto end = path.find('/', start);
  // The segment runs to the next "/" or to the end of the path, so "expenses" and "expenses/5"
  // both give "expenses".
  const auto third = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
  return third == "expenses" || third == "media" ? timeouts.long_transfer : timeouts.standard;
}

platform::Result<platform::Url> service_request_url(std::string_view base, std::string_view path) {
  std::string text(base);
  text += path;
  auto url = platform::parse_url(text);
  const auto origin = platform::parse_url(base);
  // The path is appended without a separator, so one that lacks a leading "/" could change the
  // host: "x/y" after the host "a.test" gives "a.testx". Comparing origins after parsing catches
  // this. A fragment is refused because HTTP never sends one.
  if (!url || !origin || url->origin() != origin->origin() || url->fragment) {
    return platform::error(kUnsupportedRequest);
  }
  return std::move(*url);
}

platform::Task<platform::Result<platform::Json>> send_service_request(
    CollaborationState& state, std::string method, std::string path,
    std::optional<platform::Json> body, ServiceRequestOptions options) {
  if (!is_allowed_service_request(method, path)) {
    co_return platform::error(kUnsupportedServiceRequest);
  }
  auto session = signed_in_session(state);
  if (!session) co_return session.error();
  auto client = build_service_client(options.client);
  if (!client) co_return client.error();
  auto url = service_request_url(session->base, path);
  if (!url) co_return url.error();

  std::optional<std::string> json_body;
  if (body) json_body = platform::write_json(*body);
  auto request = make_service_request(std::move(method), std::move(*url), session->token,
                                      std::move(json_body));
  // Only the URL was moved into the request, so `path` is still whole here.
  request.timeout = request_timeout_for(path, options.timeouts);
  if (!is_sendable_service_request(request)) co_return platform::error(kUnsupportedRequest);

  auto answer = co_await client->send(std::move(request));
  if (!answer) co_return platform::error(kServiceUnavailable);
  // Read before the answer is moved into the reader, as the error text below needs it.
  const unsigned status = answer->status();
  auto value = co_await read_service_response(std::move(*answer));
  // A service that answered is told apart from one that did not by the prefix: status 404 with the
  // text "Not found." becomes "HTTP:404:Not found.".
  if (!value) {
    co_return platform::error("HTTP:" + std::to_string(status) + ":" + value.error_text());
  }
  co_return std::move(*value);
}

platform::Task<platform::Result<platform::Json>> shared_request(std::string method,
                                                                std::string path,
                                                                std::optional<platform::Json> body,
                                                                CollaborationState& state) {
  // Otherwise the request would carry the JSON text "null" as its body.
  if (body && body->is_null()) body.reset();
  return send_service_request(state, std::move(method), std::move(path), std::move(body));
}

}  // namespace teamloft::collaboration
