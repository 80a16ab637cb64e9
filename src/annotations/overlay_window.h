// The overlay window `share-annotations` and the displays it can cover.
#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/webview/app.h"

namespace teamloft {

// How the overlay window is made: borderless, transparent, on top of everything, out of the
// taskbar, never focused, hidden until its page asks for the marks.
platform::WindowOptions overlay_window_options();

// One {height, index, name, width} object per monitor, in the shell's order.
platform::Json annotation_display_list(const std::vector<platform::Monitor>& monitors);

// "Desktop marks could not open: {}" with the shell's text.
platform::Error map_overlay_window_error(const platform::Error& failure);

// The overlay window, found or made; then click-through, moved and sized to `monitor`.
platform::Result<void> place_overlay_window(platform::App& app, const platform::Monitor& monitor);

}  // namespace teamloft
