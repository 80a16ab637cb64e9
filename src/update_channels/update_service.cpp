#include "src/update_channels/update_service.h"

#include "config/security/security_policy.h"
#include "platform/url/url.h"
#include "src/collaboration/service_client.h"

namespace teamloft::updates {

UpdateServiceSettings product_update_service() {
  UpdateServiceSettings settings;
  settings.origin = config::vendor_service_origin("https");
  return settings;
}

platform::Task<platform::Result<std::vector<ReleaseChannel>>> fetch_update_channels(
    UpdateServiceSettings service) {
  const auto failed = [] { return platform::error(std::string(kCouldNotLoadChannels)); };
  auto url = platform::parse_url(service.origin + std::string(kChannelListPath));
  // Verified TLS only: the list decides which releases the program will look at.
  if (!url || url->scheme != "https") co_return failed();
  collaboration::ServiceClientSettings settings;
  settings.timeout = service.timeout;
  settings.body_limit = service.body_limit;
  settings.extra_ca_pem = service.extra_ca_pem;
  auto client = collaboration::build_service_client(settings);
  if (!client) co_return failed();
  collaboration::ServiceRequest request;
  request.method = "GET";
  request.url = std::move(*url);
  auto answer = co_await client->send(std::move(request));
  if (!answer) co_return failed();
  if (answer->status() >= 400 && answer->status() <= 599) co_return failed();
  auto body = co_await answer->read_body();
  if (!body) co_return failed();
  auto catalog = parse_catalog(*body);
  if (!catalog) co_return failed();
  co_return published_channels(std::move(*catalog));
}

}  // namespace teamloft::updates
