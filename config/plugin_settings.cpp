/*
 * Assembles both plugins' settings afresh on each call, building the updater's endpoint from the
 * same vendor host that the security policy names.
 */
#include "config/plugin_settings.h"

#include "config/security/security_policy.h"

namespace teamloft::config {

platform::RecordJson plugin_settings() {
  platform::RecordJson settings;
  settings["deep-link"]["desktop"]["schemes"] = platform::RecordJson::array({kDeepLinkScheme});
  platform::RecordJson updater;
  updater["endpoints"] =
      platform::RecordJson::array({vendor_service_origin("https") + "/updates/latest.json"});
  updater["pubkey"] = kUpdaterPublicKey;
  updater["windows"]["installMode"] = "passive";
  // RecordJson keeps insertion order, so adding this after deep-link gives the promised order.
  settings["updater"] = std::move(updater);
  return settings;
}

}  // namespace teamloft::config
