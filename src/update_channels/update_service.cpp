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
  if (request.on_start) {
    std::optional<std::uint64_t> total;
    if (auto length = answer->header("Content-Length")) {
      std::uint64_t value = 0;
      const auto [end, problem] =
          std::from_chars(length->data(), length->data() + length->size(), value);
      if (problem == std::errc() && end == length->data() + length->size()) total = value;
    }
    request.on_start(total);
  }
  const unsigned status = answer->status();
  auto body = co_await answer->read_body();
  if (!body) co_return body.error();
  if (request.on_bytes && !body->empty()) request.on_bytes(body->size());
  co_return platform::HttpGetAnswer{status, std::move(*body)};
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
  if (!answer || (answer->status >= 400 && answer->status <= 599)) co_return failed();
  auto catalog = parse_catalog(answer->body);
  if (!catalog) co_return failed();
  co_return published_channels(std::move(*catalog));
}

platform::HttpGet update_transport() {
  return get_over_tls;
}

}  // namespace teamloft::updates
