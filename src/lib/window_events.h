// Window events (close on `main` hides it; destroyed windows release what they held) and the
// hand-off from a second start of the program.
#pragma once

#include <string>
#include <vector>

#include "platform/plugins/deep_link.h"
#include "platform/webview/app.h"

namespace teamloft {

void handle_window_event(const platform::Window& window, const platform::WindowEvent& event);
// A second start of the program: its deep link (if any) goes to the deep-link plugin, and the
// workspace is shown unless that start asked for the tray.
void on_second_instance(platform::App& app, platform::DeepLinkPlugin& deep_link,
                        const std::vector<std::string>& args, const std::string& working_folder);

}  // namespace teamloft
