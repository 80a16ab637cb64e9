// Window-manager states that Qt 6.4 does not set on X11 by itself.
#pragma once

#include <QWidget>

namespace platform::qt {

// Asks the window manager to leave the window out of the taskbar and the pager
// (_NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER). Does nothing off X11.
void keep_out_of_taskbar(QWidget& window);

// A window manager that reparents a click-through window into a frame of its own makes that
// frame catch the clicks the window lets through (openbox does not pass an empty input shape on
// to its frame). This gives the window's current frame, if it has one, the window's input
// shape: none while click-through is on, the frame's own again once it is off.
void pass_input_through_frame(QWidget& window, bool transparent);
// True when `event` (an X11 event) says that `window` was mapped.
bool is_map_notify(const void* event, QWidget& window);

}  // namespace platform::qt
