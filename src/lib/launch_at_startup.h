// Launch at login: the plugin's configuration and the page command that reports and switches it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/result.h"
#include "platform/plugins/autostart.h"
#include "platform/webview/app.h"

namespace teamloft {

struct StartupStatus {
  bool supported = true;
  bool enabled = false;
  platform::RecordJson to_record() const {
    platform::RecordJson record;
    record["supported"] = supported;
    record["enabled"] = enabled;
    return record;
  }
};

// The launch-at-login plugin: "--start-in-tray" under "Teamloft", or under "Teamloft Test "
// and the sanitised credential target for a test instance.
std::unique_ptr<platform::AutostartPlugin> autostart_config(
    const std::optional<std::string>& test_instance);

// Keeps '-', ASCII digits and ASCII letters, in order, at most 100 of them.
std::string sanitize_test_instance_name(std::string_view value);

platform::Result<StartupStatus> desktop_startup(platform::Window window,
                                                std::optional<bool> enabled);
std::string serialize_startup_status(const StartupStatus& status);

}  // namespace teamloft
