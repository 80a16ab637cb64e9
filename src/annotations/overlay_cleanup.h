#pragma once

#include "platform/webview/app.h"

namespace teamloft {

// A destroyed window that owned the shared-marks overlay frees it and takes the overlay window
// down with it. Never fails; a broken lock makes it skip its work.
void clear_overlay_for_closed_window(const platform::Window& window);

}  // namespace teamloft
