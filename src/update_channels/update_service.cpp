/*
 * Sends single GET requests over TLS and turns the answer for the channel list into published
 * channels. fetch_update_channels builds a request from the settings, awaits get_over_tls, then
 * passes the body through parse_catalog and published_channels. update_transport hands the same
 * coroutine to the updater; a request that carries `streamed` gets its body piece by piece through
 * callbacks instead of whole in the answer.
 */
#include "src/update_channels/update_service.h"

#include <charconv>

#include "config/security/security_policy.h"
#include "platform/net/http_client.h"
#include "platform/url/url.h"

namespace teamloft::updates {

UpdateServiceSettings product_update_service() {
  UpdateServiceSettings settings;
  settings.origin = config::vendor_service_origin("https");
  return settings;
}

namespace {

// The number must fill the whole header value: "1024" gives 1024, while "1024 bytes", an empty
// value or one beyond 64 bits gives no length, the same as a missing header.
std::optional<std::uint64_t> announced_length(const platform::net::HttpAnswer& answer) {
  const auto length = answer.header("Content-Length");
  if (!length) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, problem] =
      std::from_chars(length->data(), length->data() + length->size(), value);
  if (problem != std::errc() || end != length->data() + length->size()) return std::nullopt;
  return value;
}

// A free function rather than a coroutine lambda: g++ 12 destroys a coroutine lambda's by-value
// argument twice.
platform::Task<platform::Result<platform::HttpGetAnswer>> get_over_tls(
    platform::HttpGetRequest request) {
  // Verified TLS only: the update service decides what the program installs.
  if (request.url.scheme != "https") co_return platform::error("https only");
  platform::net::HttpClientSettings settings;
  settings.timeout = request.timeout;
  settings.body_limit = request.body_limit;
  settings.extra_ca_pem = request.extra_ca_pem;
  auto client = platform::net::build_http_client(settings);
  if (!client) co_return client.error();
  platform::net::HttpRequest get;
  get.method = "GET";
  get.url = std::move(request.url);
  auto answer = co_await client->send(std::move(get));
  if (!answer) co_return answer.error();
  const unsigned status = answer->status();
  if (!request.streamed) {
    auto body = co_await answer->read_body();
    if (!body) co_return body.error();
    co_return platform::HttpGetAnswer{status, std::move(*body)};
  }
  auto& streamed = *request.streamed;
  // The receiver sees the status and the announced length before any part of the body, and its
  // refusal ends the exchange here.
  if (auto taken = streamed.on_head(status, announced_length(*answer)); !taken) {
    co_return taken.error();
  }
  auto read = co_await answer->read_body_parts(streamed.on_part, streamed.silence);
  if (!read) co_return read.error();
  // The body stays empty because on_part has already received it.
  co_return platform::HttpGetAnswer{status, {}};
}

}  // namespace

platform::Task<platform::Result<std::vector<ReleaseChannel>>> fetch_update_channels(
    UpdateServiceSettings service) {
  const auto failed = [] { return platform::error(kCouldNotLoadChannels); };
  auto url = platform::parse_url(service.origin + std::string(kChannelListPath));
  if (!url) co_return failed();
  platform::HttpGetRequest request;
  request.url = std::move(*url);
  request.timeout = service.timeout;
  request.body_limit = service.body_limit;
  request.extra_ca_pem = service.extra_ca_pem;
  auto answer = co_await get_over_tls(std::move(request));
  // Other statuses, 304 for example, pass this test, but their body must still parse as a catalog.
  if (!answer || (answer->status >= 400 && answer->status <= 599)) co_return failed();
  auto catalog = parse_catalog(answer->body);
  if (!catalog) co_return failed();
  // This result goes out unchanged, outside `failed`, so its own error text can reach the caller.
  co_return published_channels(std::move(*catalog));
}

platform::HttpGet update_transport() {
  return get_over_tls;
}

}  // namespace teamloft::updates
