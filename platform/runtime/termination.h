// The system's requests that the program end: SIGTERM (a session's logout, a service manager)
// and SIGINT (Ctrl+C in a terminal).
#pragma once

#include <functional>
#include <thread>

namespace platform {

// Installs the handlers of both signals, once per process; false when they could not be. A
// handler only writes the signal's number to a pipe, which is all a signal handler may safely
// do, and resets itself, so that a second signal of that kind ends the process the system's way.
bool install_termination_handlers();

// True when SIGTERM or SIGINT has arrived and is not yet taken by a `TerminationWatch`: for
// start-up, which ends the process quietly instead of starting what it would have to undo.
bool termination_pending();

// Watches for SIGTERM or SIGINT (installing the handlers if need be) on a thread of its own, so
// that a signal is heard whatever the runtime's workers are doing: `on_signal` runs there, once,
// with the signal's number, and must only hand the request on (post it to the main thread). One
// watch at a time. Ending it (or destroying it) wakes the thread and joins it; it never waits for
// anything else.
class TerminationWatch {
 public:
  explicit TerminationWatch(std::function<void(int)> on_signal);
  ~TerminationWatch();
  TerminationWatch(const TerminationWatch&) = delete;
  TerminationWatch& operator=(const TerminationWatch&) = delete;

  void end();

 private:
  int wake_ = -1;  // an eventfd that ends the watch
  std::thread thread_;
};

}  // namespace platform
