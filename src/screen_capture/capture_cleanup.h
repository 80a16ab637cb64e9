#pragma once

#include "platform/webview/app.h"

namespace teamloft {

// A destroyed window's capture entry goes, listing and all, and its capture session ends. Never
// fails; a broken lock makes it skip its work.
void stop_capture_for_closed_window(const platform::Window& window);

}  // namespace teamloft
