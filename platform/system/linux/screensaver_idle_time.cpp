// Idle time from the X server's screen-saver extension: the server counts the time since the last
// input event of any device on the display.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <memory>

#include "platform/system/idle_time.h"

namespace platform {
namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

class ScreenSaverIdleTime final : public IdleTime {
 public:
  // A connection of its own per question: the answer is rare and cheap, and nothing is left
  // open to go stale when the server restarts.
  Result<std::chrono::milliseconds> since_last_input() override {
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display) return error("no X display to ask for the idle time");
    int event_base = 0;
    int error_base = 0;
    if (!XScreenSaverQueryExtension(display.get(), &event_base, &error_base)) {
      return error("the X server has no screen-saver extension");
    }
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (info == nullptr) return error("out of memory");
    const Status status =
        XScreenSaverQueryInfo(display.get(), DefaultRootWindow(display.get()), info);
    const unsigned long idle_ms = info->idle;
    XFree(info);
    if (status == 0) return error("the X server did not tell the idle time");
    return std::chrono::milliseconds(idle_ms);
  }
};

}  // namespace

IdleTime& system_idle_time() {
  static ScreenSaverIdleTime* idle = new ScreenSaverIdleTime();
  return *idle;
}

}  // namespace platform
