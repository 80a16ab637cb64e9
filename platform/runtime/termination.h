// The system's requests that the program end: SIGTERM (a session's logout, a service manager)
// and SIGINT (Ctrl+C in a terminal).
#pragma once

#include "platform/runtime/runtime.h"

namespace platform {

// Installs the handlers of both signals, once per process; false when they could not be. A
// handler only writes the signal's number to a pipe, which is all a signal handler may safely
// do, and resets itself, so that a second signal of that kind ends the process the system's way.
bool install_termination_handlers();

// True when SIGTERM or SIGINT has arrived and is not yet taken by `termination_requested`: for
// start-up, which ends the process quietly instead of starting what it would have to undo.
bool termination_pending();

// Completes with the signal's number once SIGTERM or SIGINT has arrived (installing the
// handlers if need be). Only one task waits at a time.
Task<int> termination_requested();

}  // namespace platform
