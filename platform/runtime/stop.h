// Ending the runtime at exit, before what its tasks point to is destroyed.
#pragma once

#include <chrono>

namespace platform {

// Ends the runtime for good: no task step, wake-up or timer runs after it returns, and no
// blocking job starts. A step already running is waited for up to `grace` (by the steady clock,
// not the runtime's); false when one did not end in time. Blocking jobs already running finish
// on their own. The program ends its own background work before this.
bool stop_runtime(std::chrono::milliseconds grace);

}  // namespace platform
