/*
 * Sets up launch at login and lets the main window read or switch it. The entry name comes from
 * autostart_config, with test instances named apart from the normal program; desktop_startup then
 * works through the registered manager.
 */
#include "src/lib/launch_at_startup.h"

#include "src/lib/command_line.h"

namespace teamloft {

std::string sanitize_test_instance_name(std::string_view value) {
  std::string name;
  for (char c : value) {
    // The limit counts kept characters, not those read: "a_b c" gives "abc", of length 3.
    if (name.size() == 100) break;
    const bool keep =
        c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (keep) name += c;
  }
  return name;
}

std::unique_ptr<platform::AutostartPlugin> autostart_config(
    const std::optional<std::string>& test_instance) {
  std::string name = "Teamloft";
  if (test_instance) name = "Teamloft Test " + sanitize_test_instance_name(*test_instance);
  return std::make_unique<platform::AutostartPlugin>(
      name, std::vector<std::string>{std::string(kStartInTray)});
}

platform::Result<StartupStatus> desktop_startup(platform::Window window,
                                                std::optional<bool> enabled) {
  if (window.label() != "main") {
    return platform::error("Only the workspace can change Windows startup.");
  }
  auto* manager = window.app().try_state<platform::AutostartManager>();
  if (!manager) return platform::error("Launch at login is not available.");
  auto current = manager->is_enabled();
  if (!current) return current.error();
  // Without a value this is a plain query, and a request for the state already in force changes
  // nothing.
  if (enabled && *enabled != *current) {
    auto changed = *enabled ? manager->enable() : manager->disable();
    if (!changed) return changed.error();
  }
  // Asked again so that the page gets the state the manager reports, not the one requested.
  auto now = manager->is_enabled();
  if (!now) return now.error();
  return StartupStatus{true, *now};
}

std::string serialize_startup_status(const StartupStatus& status) {
  return platform::write_json(status.to_record());
}

}  // namespace teamloft
