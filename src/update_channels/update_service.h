// Where the update service is and how it is reached: one https origin for the channel list and
// the release manifests, verified TLS, no redirect followed, one deadline over each exchange.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/plugins/updater.h"
#include "platform/runtime/runtime.h"
#include "src/update_channels/channel_catalogue.h"

namespace teamloft::updates {

inline constexpr std::chrono::seconds kUpdateServiceTimeout{15};

struct UpdateServiceSettings {
  std::string origin;  // "https://host[:port]", no trailing slash
  // Over connecting, the TLS handshake, the request, the answer's head and its whole body.
  platform::Clock::duration timeout = kUpdateServiceTimeout;
  // The channel list is a few hundred bytes; anything far larger is not a channel list.
  std::size_t body_limit = 1u << 20;
  // PEM certificates trusted besides the system store (tests run the service with their own CA).
  std::string extra_ca_pem;
};

// The product's update service.
UpdateServiceSettings product_update_service();

// One GET of the channel list, no retry, no cache: the published list, "Could not load update
// channels." (transport, deadline, status 400-599, body, reading) or "Could not determine the
// current Stable version.".
platform::Task<platform::Result<std::vector<ReleaseChannel>>> fetch_update_channels(
    UpdateServiceSettings service);

// The updater's transport: the same verified-TLS client and no redirect; a manifest under one
// deadline and a body cap, a package streamed with a limit on each silence instead.
platform::HttpGet update_transport();

}  // namespace teamloft::updates
