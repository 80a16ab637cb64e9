// The browser's teardown, with a bound. Once the program's own work has ended (the page-facing
// work, then the runtime), what is left as the App goes is the browser's own teardown (its
// profile, its processes), which on a loaded machine has taken seconds. The process then ends
// with its code when the bound has passed, whatever of that teardown is still running. What
// follows the App (the exit, and a sanitizer build's checks at exit) is not bounded here.
#pragma once

#include <chrono>

#include "platform/runtime/owned.h"

namespace teamloft {

// The longest the App's teardown may take once the runtime has stopped.
inline constexpr std::chrono::milliseconds kTeardownBound{2000};

class TeardownBound {
 public:
  // From now on, what goes before this object (made before it, so gone after it) has `bound` to
  // end; then the process ends with `exit_code`. Once only.
  void arm(int exit_code, std::chrono::milliseconds bound = kTeardownBound);

 private:
  // Asked to stop and joined as this object goes: what it bounded ended in time.
  platform::OwnedThread watch_;
};

}  // namespace teamloft
