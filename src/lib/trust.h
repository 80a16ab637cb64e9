// The window trust rule: only the workspace and the call and meeting windows, showing the
// application's own page, get the microphone, the camera, screen capture and shared marks.
#pragma once

#include <optional>
#include <string_view>

#include "platform/url/url.h"
#include "platform/webview/app.h"
#include "platform/webview/backend.h"

namespace teamloft {

// Allow (trusted), Deny (untrusted) for the microphone and camera kinds; Default (no decision)
// for every other kind. Pure; any thread.
platform::PermissionAnswer is_untrusted_webview(std::string_view label,
                                                const std::optional<platform::Url>& url,
                                                unsigned kind);

// The shell's permission callback: the rule over the window's label and its webview's URL.
platform::PermissionAnswer decide_webview_permission(const platform::Window& window, unsigned kind);

// The window's current URL, parsed; nothing when it cannot be read or parsed.
std::optional<platform::Url> read_window_url(const platform::Window& window);

}  // namespace teamloft
