// Window events (close on `main` hides it; destroyed windows release what they held) and the
// hand-off from a second start of the program.
#pragma once

#include <string>
#include <vector>

#include "platform/webview/app.h"

namespace teamloft {

inline constexpr std::string_view kStartInTray = "--start-in-tray";

bool has_start_in_tray_arg(const std::vector<std::string>& args);
// This process's own arguments; an argument that is not valid text never equals the flag.
bool started_in_tray(int argc, const char* const* argv);

void handle_window_event(const platform::Window& window, const platform::WindowEvent& event);
void on_second_instance(platform::App& app, const std::vector<std::string>& args,
                        const std::string& working_folder);

}  // namespace teamloft
