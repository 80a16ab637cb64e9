// The workspace window `main`, the one window the configuration creates.
#pragma once

#include <string_view>

#include "platform/webview/window_options.h"

namespace teamloft::config {

// Every window of the program gets these browser switches, in this order.
inline constexpr std::string_view kBrowserArgs =
    "--disable-background-timer-throttling --disable-renderer-backgrounding "
    "--disable-backgrounding-occluded-windows";

platform::WindowOptions main_window_options();

}  // namespace teamloft::config
