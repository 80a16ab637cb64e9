#include "platform/runtime/runtime.h"
#include "platform/runtime/idle_probe.h"
#include "platform/runtime/stop.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <thread>
#include <vector>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/associated_cancellation_slot.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/execution.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/strand.hpp>

namespace platform {

using detail::WaitHandler;

namespace {

// The executor under a task's strand: the io_context of the worker the task keeps, counting every
// function from its hand-over until it has run, so that the virtual clock can tell when every task
// waits. Like the io_context's own executor it may run a function at once when asked to and
// already on that worker's thread: a strand relies on that to dispatch inline (cancellation, for
// one, must not be deferred past the end of its task).
class CountedExecutor {
 public:
  using Inner = asio::io_context::executor_type;
  explicit CountedExecutor(Inner inner, bool may_block = false) noexcept
      : inner_(inner), may_block_(may_block) {}

  asio::io_context& query(asio::execution::context_t) const noexcept { return inner_.context(); }
  asio::execution::blocking_t query(asio::execution::blocking_t) const noexcept {
    return may_block_ ? asio::execution::blocking_t(asio::execution::blocking.possibly)
                      : asio::execution::blocking_t(asio::execution::blocking.never);
  }
  CountedExecutor require(asio::execution::blocking_t::never_t) const noexcept {
    return CountedExecutor(inner_, false);
  }
  CountedExecutor require(asio::execution::blocking_t::possibly_t) const noexcept {
    return CountedExecutor(inner_, true);
  }

  template <class F>
  void execute(F f) const {
    if (may_block_ && inner_.running_in_this_thread()) {
      detail::ActivityToken busy;
      f();
      return;
    }
    asio::post(inner_, [f = std::move(f), busy = detail::ActivityToken()]() mutable { f(); });
  }

  // Asio's executor concept asks for equality; it is only ever checked, never called.
  [[maybe_unused]] friend bool operator==(const CountedExecutor& a,
                                          const CountedExecutor& b) noexcept {
    return a.inner_ == b.inner_ && a.may_block_ == b.may_block_;
  }

 private:
  Inner inner_;
  bool may_block_;
};

// The executor that resumes a waiter whose handler names none of its own: the calling worker's,
// or one of the workers when called from elsewhere.
CountedExecutor fallback_executor() {
  return CountedExecutor(runtime_context().get_executor());
}

}  // namespace

namespace detail {

namespace {
std::atomic<std::uint64_t> active{0};
std::atomic<std::uint64_t> started{0};
}  // namespace

void activity_begin() {
  started.fetch_add(1);
  active.fetch_add(1);
}
void activity_end() {
  active.fetch_sub(1);
}
std::uint64_t activity_count() {
  return active.load();
}
std::uint64_t activity_generation() {
  return started.load();
}

void complete(WaitHandler handler, boost::system::error_code ec, bool from_cancellation) {
  // Never resume the waiter inside the notifying call: post to the waiter's own executor (a
  // task's strand, on the worker the task keeps), so that it resumes there without a visit to
  // another thread first. The wake-up counts as activity until it has run.
  const auto associated = asio::get_associated_executor(handler, fallback_executor());
  auto resume = [handler = std::move(handler), ec, from_cancellation,
                 busy = ActivityToken()]() mutable {
    // The slot belongs to the waiter's strand, where an abort emits into it: clearing it from
    // the notifying thread would free the cancellation handler under a running emit. A
    // cancellation that comes first finds the wait already handed back and does nothing.
    if (!from_cancellation) asio::get_associated_cancellation_slot(handler).clear();
    std::move(handler)(ec);
  };
  // The type-erased executor cannot be asked never to run the function at once, so the post goes
  // to the executor it holds: a task's (behind a coroutine's any_io_executor) or the fallback.
  if (const auto* task = associated.target<asio::any_io_executor>()) {
    asio::post(*task, std::move(resume));
  } else if (const auto* counted = associated.target<CountedExecutor>()) {
    asio::post(*counted, std::move(resume));
  } else {
    asio::post(fallback_executor(), [associated, resume = std::move(resume)]() mutable {
      asio::dispatch(associated, std::move(resume));
    });
  }
}

void JobWait::begin(WaitHandler handler) {
  auto slot = asio::get_associated_cancellation_slot(handler);
  std::lock_guard lock(mutex_);
  // Swapped, never move-assigned: Asio 1.81's move assignment of a type-erased handler copies
  // it into itself without end.
  handler_.swap(handler);
  busy_ = std::make_unique<ActivityToken>();
  if (slot.is_connected()) {
    std::weak_ptr<JobWait> weak = weak_from_this();
    slot.assign([weak](asio::cancellation_type) {
      if (auto self = weak.lock()) self->withdraw();
    });
  }
}

namespace {

// Resumes a job's waiter with `ec` unless that has been done: the first of the job's end and the
// waiter's abort takes the handler and the wait's activity.
void hand_back(std::mutex& mutex, WaitHandler& handler, std::unique_ptr<ActivityToken>& held,
               boost::system::error_code ec, bool from_cancellation) {
  WaitHandler taken;
  std::unique_ptr<ActivityToken> busy;
  {
    std::lock_guard lock(mutex);
    taken.swap(handler);
    busy = std::move(held);
  }
  // The hand-back holds activity of its own before this wait lets go of its share.
  if (taken) complete(std::move(taken), ec, from_cancellation);
}

}  // namespace

void JobWait::finish() {
  hand_back(mutex_, handler_, busy_, {}, /*from_cancellation=*/false);
}

void JobWait::withdraw() {
  hand_back(mutex_, handler_, busy_, asio::error::operation_aborted, /*from_cancellation=*/true);
}

}  // namespace detail

namespace {

using detail::complete;

// Waiters of a notifier or of a task's end. A waiter whose task is aborted leaves the list and
// resumes with operation_aborted.
struct WaitList : std::enable_shared_from_this<WaitList> {
  struct Entry {
    std::uint64_t id;
    WaitHandler handler;
  };
  std::mutex mutex;
  std::list<Entry> waiters;
  std::uint64_t next_id = 0;
  bool stored = false;  // a notifier's stored wake-up, or a latch that is set

  // Called with `mutex` held.
  void add(WaitHandler handler) {
    const std::uint64_t id = ++next_id;
    auto slot = asio::get_associated_cancellation_slot(handler);
    if (slot.is_connected()) {
      std::weak_ptr<WaitList> weak = weak_from_this();
      slot.assign([weak, id](asio::cancellation_type) {
        auto self = weak.lock();
        if (!self) return;
        std::unique_lock lock(self->mutex);
        for (auto it = self->waiters.begin(); it != self->waiters.end(); ++it) {
          if (it->id != id) continue;
          WaitHandler handler = std::move(it->handler);
          self->waiters.erase(it);
          lock.unlock();
          complete(std::move(handler), asio::error::operation_aborted, /*from_cancellation=*/true);
          return;
        }
      });
    }
    waiters.push_back(Entry{id, std::move(handler)});
  }

  void wake_all() {
    std::list<Entry> woken;
    {
      std::lock_guard lock(mutex);
      woken.swap(waiters);
    }
    for (auto& entry : woken) complete(std::move(entry.handler), {});
  }
};

// Completes once `stored` is set (at once if it is); `consume` clears it for the waiter it lets
// through. Not a coroutine: the initiation owns the list, so nothing lives in a frame of ours
// across the wait.
Task<void> wait_on(std::shared_ptr<WaitList> list, bool consume) {
  return asio::async_initiate<decltype(asio::use_awaitable), void(boost::system::error_code)>(
      [list = std::move(list), consume](auto handler) {
        std::unique_lock lock(list->mutex);
        if (list->stored) {
          if (consume) list->stored = false;
          lock.unlock();
          complete(WaitHandler(std::move(handler)), {});
          return;
        }
        list->add(WaitHandler(std::move(handler)));
      },
      asio::use_awaitable);
}

}  // namespace

struct Notifier::State : WaitList {};

std::shared_ptr<Notifier::State> Notifier::make_state() {
  return std::make_shared<State>();
}

namespace {

// One worker: a thread that alone runs its io_context. A task keeps the worker it starts on, and
// so do its sockets and timers: each completion is taken from the kernel and handed to the task on
// the same thread, with no wake-up of another.
struct Worker {
  Worker() : context(1), work(asio::make_work_guard(context)) {}
  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> work;
  std::atomic<std::size_t> tasks{0};  // live tasks that keep this worker
  std::thread thread;
};

thread_local Worker* current_worker = nullptr;

}  // namespace

namespace detail {
struct TaskState {
  // The strand runs a function at once when it is handed one on the task's own worker, as a
  // strand over an io_context does: a socket's completion, taken from the kernel on that worker,
  // then resumes the task in the same step instead of queueing it behind a look at the sockets.
  // Wake-ups from elsewhere are posted (`complete`, `post`), never run inside the caller.
  explicit TaskState(Worker& home)
      : worker(home), strand(CountedExecutor(home.context.get_executor(), /*may_block=*/true)) {
    worker.tasks.fetch_add(1);
  }
  ~TaskState() { worker.tasks.fetch_sub(1); }
  Worker& worker;
  asio::strand<CountedExecutor> strand;
  asio::cancellation_signal cancel;
  std::mutex mutex;
  std::condition_variable ended_cv;
  bool ended = false;
  std::shared_ptr<WaitList> ended_waiters = std::make_shared<WaitList>();
};
}  // namespace detail

namespace {

struct Runtime {
  Runtime() : blocking(4) {
    // Two workers. Each runs its own context, so a worker never takes another's completions; one
    // long step (a handshake, a large answer being read) still runs beside the rest of the tasks,
    // and blocking work has a pool of its own.
    constexpr unsigned kWorkers = 2;
    for (unsigned i = 0; i < kWorkers; ++i) workers.push_back(std::make_unique<Worker>());
    for (auto& worker : workers) {
      worker->thread = std::thread([this, self = worker.get()] {
        current_worker = self;
        self->context.run();
        {
          std::lock_guard lock(ended_mutex);
          ++ended;
        }
        ended_cv.notify_all();
      });
    }
  }

  // The worker with the fewest live tasks; among equals, the next in turn.
  Worker& least_loaded() {
    const std::size_t first = next.fetch_add(1);
    Worker* chosen = nullptr;
    for (std::size_t i = 0; i < workers.size(); ++i) {
      Worker& candidate = *workers[(first + i) % workers.size()];
      if (!chosen || candidate.tasks.load() < chosen->tasks.load()) chosen = &candidate;
    }
    return *chosen;
  }

  std::vector<std::unique_ptr<Worker>> workers;
  std::atomic<std::size_t> next{0};
  asio::thread_pool blocking;
  std::mutex ended_mutex;
  std::condition_variable ended_cv;
  std::size_t ended = 0;
  // Contexts outside the runtime that the virtual clock counts with it.
  std::mutex watched_mutex;
  std::vector<asio::io_context*> watched;
};

Runtime& runtime() {
  // Kept for the whole process: tasks may still be running while static objects are destroyed.
  static Runtime* instance = new Runtime();
  return *instance;
}

}  // namespace

asio::io_context& runtime_context() {
  if (current_worker) return current_worker->context;
  Runtime& state = runtime();
  return state.workers[state.next.fetch_add(1) % state.workers.size()]->context;
}

bool stop_runtime(std::chrono::milliseconds grace) {
  Runtime& state = runtime();
  for (auto& worker : state.workers) worker->context.stop();
  state.blocking.stop();
  std::unique_lock lock(state.ended_mutex);
  const bool ended =
      state.ended_cv.wait_for(lock, grace, [&] { return state.ended == state.workers.size(); });
  lock.unlock();
  if (!ended) return false;
  for (auto& worker : state.workers) {
    if (worker->thread.joinable()) worker->thread.join();
  }
  return true;
}
asio::thread_pool& blocking_pool() {
  return runtime().blocking;
}

namespace detail {

namespace {

// One round of `drain_contexts`: how many contexts have yet to answer, and what they ran.
struct DrainRound {
  std::mutex mutex;
  std::condition_variable answered;
  std::size_t waiting = 0;
  std::size_t ran = 0;
};

}  // namespace

std::optional<std::size_t> drain_contexts(std::chrono::milliseconds bound) {
  Runtime& state = runtime();
  std::vector<asio::io_context*> contexts;
  for (auto& worker : state.workers) contexts.push_back(&worker->context);
  {
    std::lock_guard lock(state.watched_mutex);
    contexts.insert(contexts.end(), state.watched.begin(), state.watched.end());
  }
  auto round = std::make_shared<DrainRound>();
  round->waiting = contexts.size();
  for (auto* context : contexts) {
    // On the context's own thread: poll() runs every ready handler, then looks at the sockets
    // without waiting and runs what that made ready; it returns 0 only once a look found nothing.
    // Asio lets a handler poll its own context.
    asio::post(*context, [round, context] {
      std::size_t ran = 0;
      while (const std::size_t more = context->poll()) ran += more;
      std::lock_guard lock(round->mutex);
      round->ran += ran;
      --round->waiting;
      round->answered.notify_all();
    });
  }
  std::unique_lock lock(round->mutex);
  if (!round->answered.wait_for(lock, bound, [&] { return round->waiting == 0; })) {
    return std::nullopt;
  }
  return round->ran;
}

WatchedContext::WatchedContext(asio::io_context& context) : context_(context) {
  Runtime& state = runtime();
  std::lock_guard lock(state.watched_mutex);
  state.watched.push_back(&context_);
}

WatchedContext::~WatchedContext() {
  Runtime& state = runtime();
  std::lock_guard lock(state.watched_mutex);
  std::erase(state.watched, &context_);
}

}  // namespace detail

bool TaskHandle::finished() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->ended;
}

namespace {

void mark_ended(detail::TaskState& state) {
  {
    std::lock_guard lock(state.mutex);
    state.ended = true;
  }
  state.ended_cv.notify_all();
  {
    std::lock_guard lock(state.ended_waiters->mutex);
    state.ended_waiters->stored = true;
  }
  state.ended_waiters->wake_all();
}

// The task's body, then the mark of its end, in the task's own last step: whoever waits for the
// end hears of it as soon as the body's frames (and what they hold) are gone, rather than one
// more trip through the worker's queue later, where co_spawn hands its completion on.
Task<void> run_to_end(Task<void> work, std::shared_ptr<detail::TaskState> state) {
  try {
    // The awaited body's frame goes as the wait returns (or throws), before the mark.
    co_await std::move(work);
  } catch (...) {
    // Bodies report their failures as values; an escape (an abort among them) ends the task.
  }
  mark_ended(*state);
}

}  // namespace

TaskHandle detail::start_task(Task<void> work) {
  TaskHandle handle;
  handle.state_ = std::make_shared<detail::TaskState>(runtime().least_loaded());
  auto state = handle.state_;
  // The completion only carries the cancellation slot through which an abort reaches the task.
  asio::co_spawn(
      state->strand, run_to_end(std::move(work), state),
      asio::bind_cancellation_slot(state->cancel.slot(), [state](std::exception_ptr) {}));
  return handle;
}

void abort_task(const TaskHandle& task) {
  if (!task.state_) return;
  auto state = task.state_;
  // The signal belongs to the task's strand; emit it there.
  asio::post(state->strand, [state] {
    {
      std::lock_guard lock(state->mutex);
      if (!state->ended) state->cancel.emit(asio::cancellation_type::terminal);
    }
    // The coroutine may receive the cancellation through a step queued on the strand, which
    // points into the signal's handler; the state (which owns both) stays until that has run.
    asio::post(state->strand, [state] {});
  });
}

Task<void> await_task(TaskHandle task) {
  if (!task.state_) {
    auto done = std::make_shared<WaitList>();
    done->stored = true;
    return wait_on(std::move(done), /*consume=*/false);
  }
  return wait_on(task.state_->ended_waiters, /*consume=*/false);
}

bool join_task_blocking(const TaskHandle& task, std::chrono::milliseconds bound) {
  if (!task.state_) return true;
  std::unique_lock lock(task.state_->mutex);
  return task.state_->ended_cv.wait_for(lock, bound, [&] { return task.state_->ended; });
}

void Notifier::notify_one() {
  std::unique_lock lock(state_->mutex);
  if (state_->waiters.empty()) {
    state_->stored = true;
    return;
  }
  WaitHandler handler = std::move(state_->waiters.front().handler);
  state_->waiters.pop_front();
  lock.unlock();
  complete(std::move(handler), {});
}

void Notifier::notify_all() {
  state_->wake_all();
}

Task<void> Notifier::notified() {
  return wait_on(state_, /*consume=*/true);
}

bool Notifier::has_stored_wakeup() const {
  std::lock_guard lock(state_->mutex);
  return state_->stored;
}

std::size_t Notifier::waiter_count() const {
  std::lock_guard lock(state_->mutex);
  return state_->waiters.size();
}

}  // namespace platform
