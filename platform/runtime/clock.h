// The runtime's one clock. Every deadline, timer and sleep of the runtime reads it: the steady
// clock in the program, a virtual clock in tests. The virtual clock stands still while any task
// has work to do and jumps to the next due timer once every task waits, so a five-minute poll or
// a back-off of several seconds runs in a few milliseconds, in the same order every time.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>

namespace platform {

using Clock = std::chrono::steady_clock;

Clock::time_point monotonic_now();

// Completes at `deadline` (at once when it has passed). An aborted task stops waiting at once.
boost::asio::awaitable<void> sleep_until(Clock::time_point deadline);
boost::asio::awaitable<void> sleep_for(Clock::duration duration);

// Blocks the calling thread, which must not be one of the runtime's, until `duration` has passed
// on the runtime's clock: a plain sleep on the steady clock; under the virtual clock a wait in its
// queue, so that a thread of its own keeps the pace of the tests' time without a task per pause.
void sleep_thread(Clock::duration duration);

// Calls `ring` once on `executor` when `deadline` passes, unless the alarm is dropped first: after
// the destructor returns, `ring` never runs. Used to end an operation that has no deadline of its
// own, such as a socket read (ring closes the socket).
class Alarm {
 public:
  Alarm(const boost::asio::any_io_executor& executor, Clock::time_point deadline,
        std::function<void()> ring);
  ~Alarm();
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;

  bool rang() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

// Installs the virtual clock for its lifetime (one at a time). It starts at the steady clock's
// present reading and only moves when the runtime is idle and a timer is due: then it jumps to
// that timer. Idle means that no task step, wake-up, awaited job, lookup or paced thread is on its
// way, that every worker (and every watched context, see idle_probe.h) has run what it had ready,
// the kernel's news for its sockets included, and that every other thread of the process is
// blocked. Timers still pending when the scope ends complete as aborted.
class VirtualClockScope {
 public:
  VirtualClockScope();
  ~VirtualClockScope();
  VirtualClockScope(const VirtualClockScope&) = delete;
  VirtualClockScope& operator=(const VirtualClockScope&) = delete;

  // Virtual time passed since the scope began.
  Clock::duration elapsed() const;

 private:
  Clock::time_point start_;
};

}  // namespace platform
