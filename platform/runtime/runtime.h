// The asynchronous runtime: one io_context run by a small worker pool for tasks, network I/O and
// timers; a separate pool for blocking work. Tasks are C++20 coroutines.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "platform/runtime/clock.h"
#include "platform/runtime/internal.h"

namespace platform {

namespace asio = boost::asio;
template <class T = void>
using Task = asio::awaitable<T>;

// The process-wide runtime, started on first use and kept until the process ends.
asio::io_context& runtime_context();
asio::thread_pool& blocking_pool();

namespace detail {
struct TaskState;
}

// Handle of a spawned task: abort it, or wait until it has ended. Copies share one task.
class TaskHandle {
 public:
  TaskHandle() = default;
  bool valid() const { return state_ != nullptr; }
  bool finished() const;
  friend bool operator==(const TaskHandle& a, const TaskHandle& b) { return a.state_ == b.state_; }

 private:
  friend TaskHandle spawn_task(Task<void> work);
  friend void abort_task(const TaskHandle& task);
  friend Task<void> await_task(TaskHandle task);
  friend void join_task_blocking(const TaskHandle& task);
  std::shared_ptr<detail::TaskState> state_;
};

// Starts `work` on the runtime. An exception that escapes it ends the task quietly: bodies
// report their failures as values, so an escape here is a bug, never a page-visible error.
TaskHandle spawn_task(Task<void> work);
namespace detail {
// The callable is a parameter, so it lives in this coroutine's frame for as long as the task:
// a lambda's captures stay valid across its suspensions.
template <class F>
Task<void> run_owned(F work) {
  co_await work();
}
}  // namespace detail

// Starts the coroutine lambda `work` (captures included) as a task: the safe form for lambdas
// with captures, whose closure would otherwise die before the coroutine resumes.
template <class F>
requires std::is_invocable_r_v<Task<void>, F&> TaskHandle spawn_task(F work) {
  return spawn_task(detail::run_owned(std::move(work)));
}

// A task with nothing to wait for: it ends with `value`. For functions that take their first
// steps at once and hand back the rest as a task, where there is no rest.
template <class T>
Task<T> ready_task(T value) {
  co_return value;
}

// Asks the task to stop at its next suspension point. Never waits; harmless on an ended task.
void abort_task(const TaskHandle& task);
// Completes once the task has ended, by finishing or by being aborted.
Task<void> await_task(TaskHandle task);
// Blocks the calling thread until the task has ended; for tests and shutdown, never on the
// runtime's own threads.
void join_task_blocking(const TaskHandle& task);

// Runs `work` on the blocking pool and resumes the caller on its own executor with the result.
// An exception thrown by `work` is rethrown in the caller. The job counts as the caller's work
// until the caller has resumed, so the virtual clock never jumps over it.
template <class F>
auto run_blocking(F work) -> Task<std::invoke_result_t<F>> {
  using R = std::invoke_result_t<F>;
  detail::ActivityToken busy;
  co_return co_await asio::co_spawn(
      blocking_pool().get_executor(),
      [work = std::move(work)]() mutable -> Task<R> {
        if constexpr (std::is_void_v<R>) {
          work();
          co_return;
        } else {
          co_return work();
        }
      },
      asio::use_awaitable);
}

// Wakes waiters. `notify_one` wakes one waiter, or stores one wake-up for the next `notified`
// when nobody waits (at most one is stored). `notify_all` wakes every current waiter and stores
// nothing. A waiting task that is aborted stops waiting at once.
class Notifier {
 public:
  Notifier() = default;
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;

  void notify_one();
  void notify_all();
  Task<void> notified();
  // True when a wake-up is stored and nobody waits.
  bool has_stored_wakeup() const;
  std::size_t waiter_count() const;

 private:
  struct State;
  std::shared_ptr<State> state_ = make_state();
  static std::shared_ptr<State> make_state();
};

// A value handed over once, from any thread, to one awaiting task. If the sender is dropped
// without sending, the receiver gets nothing.
template <class T>
class OneShot {
 public:
  OneShot() : shared_(std::make_shared<Shared>()) {}

  void send(T value) {
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->closed) return;
      shared_->value = std::move(value);
      shared_->closed = true;
    }
    shared_->ready.notify_one();
  }
  void close() {
    {
      std::lock_guard lock(shared_->mutex);
      shared_->closed = true;
    }
    shared_->ready.notify_one();
  }
  Task<std::optional<T>> receive() {
    auto shared = shared_;
    for (;;) {
      {
        std::lock_guard lock(shared->mutex);
        if (shared->closed) co_return std::move(shared->value);
      }
      co_await shared->ready.notified();
    }
  }

 private:
  struct Shared {
    std::mutex mutex;
    std::optional<T> value;
    bool closed = false;
    Notifier ready;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform
