// Background work with one owner. A task or thread held by one of these handles ends when the
// handle goes: whoever keeps the handle decides how long the work may run, and nothing the
// work uses may go before it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"

namespace platform {

// True on the runtime's own worker threads, where waiting for a task could hold up the very
// worker that task needs in order to end.
bool on_runtime_thread();

// A thread, owned: the one way the program makes a thread of its own. Its work is handed a stop
// token and must not throw. `end` (and the destructor) requests the stop and then, as chosen at
// the start, joins the thread (its work must end at the stop request within a bound of its own)
// or lets it go (for work that may hang in a call to a peer: it must hold everything it uses by
// its own references). A thread that ends its own handle is let go instead of joined.
class OwnedThread {
 public:
  using Work = std::function<void(std::stop_token)>;
  enum class AtEnd { Join, LetGo };
  struct Options {
    // The stack's size; the system's default when 0 (a deep walk of nested values asks more).
    std::size_t stack_bytes = 0;
    AtEnd at_end = AtEnd::Join;
  };

  // Starts `work` on a new thread named `name` (cut to the 15 bytes the system keeps). Fails
  // only when the thread cannot be made.
  template <class F>
  requires std::is_invocable_v<F&, std::stop_token>
  static Result<OwnedThread> start(const std::string& name, F work) {
    return start(name, std::move(work), Options{});
  }
  template <class F>
  requires std::is_invocable_v<F&, std::stop_token>
  static Result<OwnedThread> start(const std::string& name, F work, Options options) {
    // Held by a shared pointer, so that work that can only be moved fits a Work.
    auto held = std::make_shared<F>(std::move(work));
    return start_work(
        name, [held](std::stop_token stop) { (*held)(std::move(stop)); }, options);
  }

  OwnedThread() = default;
  OwnedThread(OwnedThread&& other) noexcept = default;
  OwnedThread& operator=(OwnedThread&& other) noexcept;
  OwnedThread(const OwnedThread&) = delete;
  OwnedThread& operator=(const OwnedThread&) = delete;
  ~OwnedThread() { end(); }

  bool valid() const { return state_ != nullptr; }
  // True once the work has returned.
  bool finished() const;
  void request_stop();
  void end();

  // The thread's name, work and stop, shared by the handle and the thread.
  struct State;

 private:
  static Result<OwnedThread> start_work(const std::string& name, Work work, Options options);
  std::shared_ptr<State> state_;
};

// The background work of one state: tasks and threads that end with it, or sooner through
// `end_all`. Ended work is dropped as new work arrives. Any thread.
class BackgroundWork {
 public:
  BackgroundWork() = default;
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;
  ~BackgroundWork() { end_all(); }

  void keep(OwnedTask task);
  void keep(OwnedThread thread);
  // Starts `work` as a task kept here.
  template <class W>
  void spawn(W work) {
    keep(spawn_task(std::move(work)));
  }
  // Waits for the kept tasks to end by themselves (threads are left running), for at most
  // `bound` in all; the tasks still running then stay kept.
  void join_tasks(std::chrono::milliseconds bound);
  // Aborts every task and stops every thread, then waits for all of them: the tasks for at most
  // kTaskEndBound in all, the threads until they return (a kept thread must end at its stop
  // request within a bound of its own). Work kept meanwhile is ended too.
  void end_all();

 private:
  std::mutex mutex_;
  std::vector<OwnedTask> tasks_;
  std::vector<OwnedThread> threads_;
};

}  // namespace platform
