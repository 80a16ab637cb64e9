/*
 * Looks for the tray flag by whole-argument comparison, so "--start-in-tray=1" does not count, and
 * takes a test instance's credential target from the environment.
 */
#include "src/lib/command_line.h"

#include <cstdlib>

#include "config/app_identity.h"

namespace teamloft {

bool has_start_in_tray_arg(const std::vector<std::string>& args) {
  for (const auto& arg : args) {
    if (arg == kStartInTray) return true;
  }
  return false;
}

bool started_in_tray(int argc, const char* const* argv) {
  for (int i = 0; i < argc; ++i) {
    if (argv[i] && std::string_view(argv[i]) == kStartInTray) return true;
  }
  return false;
}

std::optional<std::string> read_test_instance() {
  return test_instance_from(std::getenv("QUARRYLIGHT_CREDENTIAL_TARGET"));
}

std::optional<std::string> test_instance_from(const char* credential_target) {
  if (!config::is_test_instance(credential_target)) return std::nullopt;
  // The copy stays valid if the environment changes later.
  return std::string(credential_target);
}

}  // namespace teamloft
