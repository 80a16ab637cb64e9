// Screen capture state: per calling window, its source listing and running capture.
#pragma once

#include <map>
#include <string>

#include "platform/base/guard.h"
#include "platform/runtime/runtime.h"

namespace teamloft {

// One window's entry: the picker of its latest source listing and when it was made.
struct WindowCapture {
  std::string picker;
  platform::Clock::time_point listed_at;
};

struct Captures {
  platform::BreakableMutex<std::map<std::string, WindowCapture>> windows;
};

}  // namespace teamloft
