// The user's default web browser, seen as one operation: ask it to open an address. Program code
// never sees the back end (the desktop's URL handlers on Linux, a recording double in tests).
#pragma once

#include <string_view>

#include "platform/base/result.h"

namespace platform {

class Browser {
 public:
  virtual ~Browser() = default;

  // Asks the handler of the address's scheme to open it and returns once the handler has been
  // started, without waiting for the page or the browser. The back end's diagnostic when no
  // handler could be started.
  virtual Result<void> open(std::string_view url) = 0;
};

// The desktop session's browser, kept for the whole process. May block briefly while the
// handler is started: call it on the blocking pool.
Browser& system_browser();

// Opens `url` with the system browser.
Result<void> open_in_browser(std::string_view url);

}  // namespace platform
