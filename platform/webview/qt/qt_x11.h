// What Qt 6.4 does not say to an X11 window manager, said through xcb.
#pragma once

class QWidget;

namespace platform::qt {

// Asks the window manager to leave the widget's window out of task bars and pagers. Only for a
// window that is not mapped yet: the window manager reads the hint when the window is mapped.
void keep_out_of_taskbar(QWidget& widget);

}  // namespace platform::qt
