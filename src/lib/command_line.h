// What start-up reads of its surroundings: the program's command-line flag and the variable that
// marks a test instance. Each is read once, at start, and passed down from there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace teamloft {

inline constexpr std::string_view kStartInTray = "--start-in-tray";

// Any argument, the program path included, that is exactly the flag.
bool has_start_in_tray_arg(const std::vector<std::string>& args);
// This process's own arguments; an argument that is not valid text never equals the flag.
bool started_in_tray(int argc, const char* const* argv);

// The credential target of a test instance (`QUARRYLIGHT_CREDENTIAL_TARGET`, see
// `config::is_test_instance`), or nothing for any other process.
std::optional<std::string> read_test_instance();
// The same rule over a given value of the variable (nothing when unset).
std::optional<std::string> test_instance_from(const char* credential_target);

}  // namespace teamloft
