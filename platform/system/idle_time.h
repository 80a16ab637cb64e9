// How long the user has not touched keyboard or mouse. Program code never sees the back end
// (the X server's screen-saver extension on Linux, a double in tests).
#pragma once

#include <chrono>

#include "platform/base/result.h"

namespace platform {

class IdleTime {
 public:
  virtual ~IdleTime() = default;
  // The time since the last user input, or the back end's diagnostic when it cannot be told.
  virtual Result<std::chrono::milliseconds> since_last_input() = 0;
};

// The idle time of the display this process shows its windows on, kept for the whole process.
IdleTime& system_idle_time();

}  // namespace platform
