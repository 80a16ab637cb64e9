// Background work with one owner. A task or thread held by one of these handles ends when the
// handle goes: whoever keeps the handle decides how long the work may run, and nothing the
// work uses may go before it.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"

namespace platform {

// How long the end of an owner waits for its aborted tasks: an aborted task ends at its next
// suspension, and no step of a task waits for anything, so this passes only when a step blocks
// against the rules. That task is then left behind (it keeps what it holds by its own
// references) and the runtime's stop deals with it.
inline constexpr std::chrono::milliseconds kTaskEndBound{250};

// True on the runtime's own worker threads, where waiting for a task could hold up the very
// worker that task needs in order to end.
bool on_runtime_thread();

// One task, owned. `end` (and the destructor) aborts it and waits until it has ended, for at most
// kTaskEndBound. The wait is skipped on a runtime thread (the aborted task ends at its next
// suspension by itself) and once the runtime has stopped (no step of it runs again).
class OwnedTask {
 public:
  OwnedTask() = default;
  explicit OwnedTask(TaskHandle task) : task_(std::move(task)) {}
  OwnedTask(OwnedTask&& other) noexcept : task_(std::exchange(other.task_, TaskHandle())) {}
  OwnedTask& operator=(OwnedTask&& other) noexcept;
  OwnedTask(const OwnedTask&) = delete;
  OwnedTask& operator=(const OwnedTask&) = delete;
  ~OwnedTask() { end(); }

  bool valid() const { return task_.valid(); }
  bool finished() const { return task_.finished(); }
  // The task itself, to await or compare; it stays owned here.
  const TaskHandle& handle() const { return task_; }
  // Asks the task to stop; never waits.
  void abort() const { abort_task(task_); }
  // Waits until the task has ended by itself or `bound` has passed, with the same exceptions as
  // `end`; true when it has ended (or is not waited for).
  bool join(std::chrono::milliseconds bound) const;
  // Aborts the task and waits for its end; the handle is empty afterwards.
  void end();
  // Lets go of the task without a wait; an aborted one still ends by itself.
  void release() { task_ = TaskHandle(); }

 private:
  TaskHandle task_;
};

// Starts `work` (a task, or a coroutine lambda with its captures) as an owned task.
template <class W>
OwnedTask spawn_owned(W work) {
  return OwnedTask(spawn_task(std::move(work)));
}

// A thread, owned. Its work is handed a stop token; `end` (and the destructor) requests the
// stop and joins. A thread that ends its own handle is let go instead of joined.
class OwnedThread {
 public:
  using Work = std::function<void(std::stop_token)>;
  // Starts `work` on a new thread named `name` (cut to the 15 bytes the system keeps). Fails
  // only when the thread cannot be made.
  static Result<OwnedThread> start(const std::string& name, Work work);

  OwnedThread() = default;
  OwnedThread(OwnedThread&&) noexcept = default;
  OwnedThread& operator=(OwnedThread&& other) noexcept;
  OwnedThread(const OwnedThread&) = delete;
  OwnedThread& operator=(const OwnedThread&) = delete;
  ~OwnedThread() { end(); }

  bool valid() const { return thread_.joinable(); }
  // True once the work has returned.
  bool finished() const { return !finished_ || finished_->load(); }
  void request_stop() { thread_.request_stop(); }
  void end();

 private:
  std::jthread thread_;
  std::shared_ptr<std::atomic<bool>> finished_;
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
    keep(spawn_owned(std::move(work)));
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
