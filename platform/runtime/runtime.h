// The asynchronous runtime: two workers, each with an io_context of its own for the tasks that keep
// it, their network I/O and timers; a separate pool for blocking work. Tasks are C++20 coroutines.
#pragma once

#include <atomic>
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
#include <boost/asio/this_coro.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "platform/runtime/clock.h"
#include "platform/runtime/internal.h"

namespace platform {

namespace asio = boost::asio;
template <class T = void>
using Task = asio::awaitable<T>;

// The process-wide runtime, kept until the process ends: on a worker its own context, else one.
asio::io_context& runtime_context();
asio::thread_pool& blocking_pool();

class TaskHandle;
namespace detail {
struct TaskState;
// Starts `work` with no owner on the worker with the fewest live tasks, which it keeps; the owned
// and the detached starts below are built on it. An exception that escapes `work` ends the task
// quietly: bodies report their failures as values, so an escape here is a bug, never a
// page-visible error.
TaskHandle start_task(Task<void> work);
}  // namespace detail

// Handle of a spawned task: abort it, or wait until it has ended. Copies share one task; none of
// them owns it (see OwnedTask).
class TaskHandle {
 public:
  TaskHandle() = default;
  bool valid() const { return state_ != nullptr; }
  bool finished() const;
  friend bool operator==(const TaskHandle& a, const TaskHandle& b) { return a.state_ == b.state_; }

 private:
  friend TaskHandle detail::start_task(Task<void> work);
  friend void abort_task(const TaskHandle& task);
  friend Task<void> await_task(TaskHandle task);
  friend bool join_task_blocking(const TaskHandle& task, std::chrono::milliseconds bound);
  std::shared_ptr<detail::TaskState> state_;
};

// How long the end of an owner waits for its aborted task: an aborted task ends at its next
// suspension, and no step of a task waits for anything, so this passes only when a step blocks
// against the rules. That task is then left behind (it keeps what it holds by its own
// references) and the runtime's stop deals with it.
inline constexpr std::chrono::milliseconds kTaskEndBound{250};

// One task, owned: what `spawn_task` gives back. `end` (and the destructor) aborts the task and
// waits until it has ended, for at most kTaskEndBound. The wait is skipped on a runtime thread
// (the aborted task ends at its next suspension by itself) and once the runtime has stopped (no
// step of it runs again). A handle dropped at once would end its task at once, so discarding
// one does not compile.
class [[nodiscard]] OwnedTask {
 public:
  OwnedTask() = default;
  // Takes over a task started elsewhere.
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
  // A kept handle stands for its task wherever a TaskHandle is asked for (`await_task`,
  // `join_task_blocking`); a handle about to go cannot, since its task would end with it.
  operator TaskHandle() const& { return task_; }
  operator TaskHandle() && = delete;
  // Asks the task to stop; never waits.
  void abort() const;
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

// The front door for work that outlives a call: starts `work` on the runtime and hands back its
// owner. Whoever keeps the handle decides how long the work may run; a state's several tasks go
// in a BackgroundWork (`owned.h`), which quit ends with the state.
inline OwnedTask spawn_task(Task<void> work) {
  return OwnedTask(detail::start_task(std::move(work)));
}
namespace detail {
// The callable is a parameter, so it lives in this coroutine's frame for as long as the task:
// a lambda's captures stay valid across its suspensions.
template <class F>
Task<void> run_owned(F work) {
  co_await work();
}
}  // namespace detail

// Starts the coroutine lambda `work` (captures included) as an owned task: the safe form for
// lambdas with captures, whose closure would otherwise die before the coroutine resumes.
template <class F>
requires std::is_invocable_r_v<Task<void>, F&> OwnedTask spawn_task(F work) {
  return spawn_task(detail::run_owned(std::move(work)));
}

// Starts `work` with no owner: only its own end or the runtime's stop ends it. For the few tasks
// that no owner can outlive (a page command's body when no App holds it); each call says why.
inline void spawn_detached(Task<void> work) {
  (void)detail::start_task(std::move(work));
}
template <class F>
requires std::is_invocable_r_v<Task<void>, F&> void spawn_detached(F work) {
  spawn_detached(detail::run_owned(std::move(work)));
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
// Blocks the calling thread until the task has ended or `bound` has passed; true when it ended.
// For tests and shutdown, never on the runtime's own threads.
bool join_task_blocking(const TaskHandle& task, std::chrono::milliseconds bound);

namespace detail {

// The hand-over of one job's end to the task that waits for it. The job finishes it from the
// thread it ran on; an abort of the waiting task withdraws it on the task's strand. Whichever
// comes first resumes the task, the other does nothing. The wait counts as activity until then
// and no longer: a job whose waiter is gone delivers nothing, so the virtual clock need not
// wait for it.
class JobWait : public std::enable_shared_from_this<JobWait> {
 public:
  // Takes the waiter's handler and follows its cancellation; on the waiter's strand.
  void begin(WaitHandler handler);
  // The job has ended: resumes the waiter unless it has been aborted. Any thread.
  void finish();

 private:
  void withdraw();
  std::mutex mutex_;
  WaitHandler handler_;
  std::unique_ptr<ActivityToken> busy_;
};

// Completes once `start`, which is handed the wait, has had the job finish it; ends with
// operation_aborted (thrown in the waiting task) when the task is aborted first.
template <class Start>
Task<void> await_job(Start start) {
  return asio::async_initiate<decltype(asio::use_awaitable), void(boost::system::error_code)>(
      [start = std::move(start)](auto handler) mutable {
        auto wait = std::make_shared<JobWait>();
        wait->begin(WaitHandler(std::move(handler)));
        start(std::move(wait));
      },
      asio::use_awaitable);
}

// What a job leaves for its waiter: a value (or nothing, for void) or the exception it threw.
template <class R>
struct JobOutcome {
  std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> value;
  std::exception_ptr failure;

  template <class F>
  void run(F& work) noexcept {
    try {
      if constexpr (std::is_void_v<R>) {
        work();
        value.emplace(true);
      } else {
        value.emplace(work());
      }
    } catch (...) {
      failure = std::current_exception();
    }
  }
};

}  // namespace detail

// Runs `work` on `executor` (a pool of threads of its own) and resumes the caller on its own
// executor with the result; an exception thrown by `work` is rethrown in the caller. Aborting
// the caller ends it at this wait at once: the job runs to its end where it is and its result is
// dropped there. So `work` must own whatever it uses (captures by value, shared pointers), never
// refer into the caller's frame. Nothing is ever thrown on the job's thread.
template <class Executor, class F>
auto run_on(Executor executor, F work) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  auto outcome = std::make_shared<detail::JobOutcome<R>>();
  co_await detail::await_job(
      [executor, outcome, work = std::move(work)](std::shared_ptr<detail::JobWait> wait) mutable {
        asio::post(executor, [outcome, wait = std::move(wait), work = std::move(work)]() mutable {
          outcome->run(work);
          wait->finish();
        });
      });
  if (outcome->failure) std::rethrow_exception(outcome->failure);
  if constexpr (!std::is_void_v<R>) co_return std::move(*outcome->value);
}

// Runs `work` on the blocking pool (short local work: files, processes), as `run_on` does.
template <class F>
auto run_blocking(F work) -> Task<std::invoke_result_t<F&>> {
  return run_on(blocking_pool().get_executor(), std::move(work));
}

// As `run_on`, for work that cannot be interrupted (the system's name lookup): the caller also
// stops waiting when `deadline` passes first, and then gets nothing while the job is abandoned
// where it runs, as an aborted caller's is.
template <class Executor, class F>
requires(!std::is_void_v<std::invoke_result_t<F&>>) auto run_on_until(Executor executor,
                                                                      Clock::time_point deadline,
                                                                      F work)
    -> Task<std::optional<std::invoke_result_t<F&>>> {
  using R = std::invoke_result_t<F&>;
  // The first of the job's end and the deadline settles the wait; the job leaves its value only
  // when it came first, so the waiter never reads what a late job writes.
  struct Race {
    std::atomic<bool> settled{false};
    detail::JobOutcome<R> outcome;
  };
  auto race = std::make_shared<Race>();
  const asio::any_io_executor here = co_await asio::this_coro::executor;
  std::optional<Alarm> deadline_alarm;
  co_await detail::await_job(
      [&deadline_alarm, here, deadline, executor, race,
       work = std::move(work)](std::shared_ptr<detail::JobWait> wait) mutable {
        deadline_alarm.emplace(here, deadline, [race, wait] {
          if (!race->settled.exchange(true)) wait->finish();
        });
        asio::post(executor, [race, wait = std::move(wait), work = std::move(work)]() mutable {
          detail::JobOutcome<R> outcome;
          outcome.run(work);
          if (race->settled.exchange(true)) return;
          race->outcome = std::move(outcome);
          wait->finish();
        });
      });
  if (race->outcome.failure) std::rethrow_exception(race->outcome.failure);
  co_return std::move(race->outcome.value);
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
