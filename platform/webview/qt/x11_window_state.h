// Window-manager states that Qt 6.4 does not set on X11 by itself.
#pragma once

#include <optional>

#include <xcb/xcb.h>
#include <QWidget>

namespace platform::qt {

// The atom of `name` on the X server, or XCB_ATOM_NONE.
xcb_atom_t intern_atom(xcb_connection_t* connection, const char* name);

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

// Asks the window manager to bring a minimised window back without activating it, by removing
// its hidden state (_NET_WM_STATE_HIDDEN). Mapping an iconified window again, which is how Qt
// restores one, makes window managers focus it. False when there is no X11 window manager to
// ask; the caller then restores the window itself.
bool unminimize_through_window_manager(QWidget& window);

// Asks the window manager to mark a mapped window as one that wants the user's attention
// (_NET_WM_STATE_DEMANDS_ATTENTION); the window manager takes the mark away once the window is
// activated. Unlike Qt's own request it does not depend on Qt's idea of the active window, which
// lags the window manager's by up to a second. False when there is no X11 window manager to ask
// or the window is not mapped.
bool demand_attention_through_window_manager(QWidget& window);

// Whether `window` has the keyboard focus as the X server sees it now: the window manager's
// active window (_NET_ACTIVE_WINDOW), or without a window manager the X input focus. Qt learns
// of a change only when the focus event reaches it, which can be a second late. Nothing off X11.
std::optional<bool> holds_x11_focus(QWidget& window);

// Moves the native window's top left corner to `x`, `y` in physical pixels. Qt places windows
// in logical pixels and rounds after scaling, which can miss a physical pixel at a fractional
// scale. False off X11.
bool move_native_window(QWidget& window, int x, int y);

}  // namespace platform::qt
