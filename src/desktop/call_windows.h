// Call and meeting windows: every call and meeting opens in a frameless window of its own with
// private browser storage, its id in the label and in the page's query exactly as sent.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/webview/app.h"

namespace teamloft {

// The native theme of a meeting window for an appearance name: nothing for an unknown name;
// a known name gives light, dark or none (follow the system).
std::optional<std::optional<platform::Theme>> meeting_theme(std::string_view appearance);

// The page commands, run on the main thread at the call's delivery: the checks, then the window
// made. They answer null or one sentence.
platform::Result<platform::Json> open_call_window(platform::App& app, platform::Window window,
                                                  std::string org, std::string id,
                                                  std::optional<std::string> target,
                                                  std::string theme, bool focus);
platform::Result<platform::Json> open_meeting_window(platform::App& app, std::string org,
                                                     std::string channel, bool video,
                                                     std::string id,
                                                     std::optional<std::string> theme);

}  // namespace teamloft
