// The Chromium switches the shell hands to Qt WebEngine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/webview/window_options.h"

namespace platform::qt {

// `existing` (what QTWEBENGINE_CHROMIUM_FLAGS holds) followed by every window's additional
// browser arguments, each added once. The existing switches always stay: tests and users put
// their own there (fake media devices, --disable-gpu).
std::string merged_chromium_flags(std::string_view existing,
                                  const std::vector<WindowOptions>& windows);

}  // namespace platform::qt
