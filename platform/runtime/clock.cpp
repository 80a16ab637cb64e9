#include "platform/runtime/clock.h"

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/associated_cancellation_slot.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "platform/runtime/idle_probe.h"
#include "platform/runtime/internal.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace asio = boost::asio;
using error_code = boost::system::error_code;
using detail::WaitHandler;

namespace {

// How often the virtual clock looks again while tasks are busy.
constexpr auto kBusyRecheck = std::chrono::milliseconds(1);
// How long the virtual clock waits, by the real clock, for the contexts to run what they have
// ready before it looks again: a worker busy with a long step is not idle.
constexpr auto kDrainBound = std::chrono::milliseconds(100);

class VirtualClock;

// One armed wait, on the steady clock (a timer of the runtime) or in the virtual clock's queue.
struct PendingWait {
  std::mutex mutex;
  WaitHandler handler;                      // empty once handed back
  std::optional<asio::steady_timer> timer;  // on the steady clock
  std::weak_ptr<VirtualClock> clock;        // on the virtual clock
  Clock::time_point deadline;
  std::uint64_t id = 0;

  // Hands the handler back once; later calls do nothing.
  void finish(error_code ec, bool from_cancellation = false) {
    WaitHandler taken;
    {
      std::lock_guard lock(mutex);
      taken.swap(handler);
    }
    if (taken) detail::complete(std::move(taken), ec, from_cancellation);
  }
};

class VirtualClock {
 public:
  explicit VirtualClock(Clock::time_point start) : now_(start.time_since_epoch().count()) {
    advancer_ = std::thread([this] { advance_while_idle(); });
  }

  Clock::time_point now() const { return Clock::time_point(Clock::duration(now_.load())); }

  // False when the deadline has already come: the caller completes the wait itself.
  bool add(const std::shared_ptr<PendingWait>& wait) {
    std::lock_guard lock(mutex_);
    if (stopping_ || wait->deadline <= now()) return false;
    wait->id = ++next_id_;
    queue_.emplace(std::pair(wait->deadline, wait->id), wait);
    changed_.notify_all();
    return true;
  }

  // True when the wait was still queued (and is no longer).
  bool remove(const PendingWait& wait) {
    std::lock_guard lock(mutex_);
    return queue_.erase(std::pair(wait.deadline, wait.id)) > 0;
  }

  // Stops the advancer and completes every wait still queued as aborted.
  void shut_down() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    advancer_.join();
    Queue left;
    {
      std::lock_guard lock(mutex_);
      left.swap(queue_);
    }
    for (auto& [key, wait] : left) wait->finish(asio::error::operation_aborted);
  }

  // A thread that keeps the pace of the clock (`sleep_thread`) counts as busy from its wake-up
  // to its next sleep or its end, as a task does between its waits.
  void paced_thread_woke() { paced_awake_.fetch_add(1); }
  void paced_thread_sleeps() { paced_awake_.fetch_sub(1); }

 private:
  using Queue = std::map<std::pair<Clock::time_point, std::uint64_t>, std::shared_ptr<PendingWait>>;

  // Idle means: no task step, wake-up, blocking job, lookup or paced thread is counted, and then
  // one round in which every worker (and every watched context) ran what it had ready, the
  // kernel's news for its sockets included, ran nothing at all. What a peer on the runtime wrote
  // before the round is then read before the clock moves; nothing waits out a real pause.
  //
  // Every other thread of the process must be blocked, waiting for something, before and after
  // that round: a thread that runs, or is ready to run but has no processor, may still be about
  // to start what the clock must not jump over (a test's thread starting one task after another,
  // a thread of its own on its way to its first sleep, a peer woken by a request).
  bool runtime_is_idle(std::unique_lock<std::mutex>& lock) {
    if (detail::activity_count() != 0 || paced_awake_.load() != 0) return false;
    const auto generation = detail::activity_generation();
    lock.unlock();
    const bool quiet_before = other_threads_wait();
    const auto ran = quiet_before ? detail::drain_contexts(kDrainBound) : std::nullopt;
    const bool quiet_after = ran && *ran == 0 && other_threads_wait();
    lock.lock();
    return quiet_after && detail::activity_count() == 0 && paced_awake_.load() == 0 &&
           detail::activity_generation() == generation;
  }

  // True when the kernel has every thread of the process but this one blocked: none running,
  // ready to run, or in the middle of disk I/O.
  static bool other_threads_wait() {
    const std::string self = std::to_string(::gettid());
    std::error_code failure;
    std::filesystem::directory_iterator entries("/proc/self/task", failure);
    for (; !failure && entries != std::filesystem::directory_iterator();
         entries.increment(failure)) {
      const auto& entry = *entries;
      const std::string tid = entry.path().filename().string();
      if (tid == self) continue;
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      // A thread that has just ended has nothing left to do.
      if (!std::getline(stat, line)) continue;
      // "<tid> (<name>) <state> ...": the name may hold spaces and parentheses.
      const auto name_end = line.rfind(')');
      if (name_end == std::string::npos || name_end + 2 >= line.size()) continue;
      const char state = line[name_end + 2];
      if (state == 'R' || state == 'D') return false;
    }
    return !failure;
  }

  void advance_while_idle() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (queue_.empty()) {
        changed_.wait(lock);
        continue;
      }
      if (!runtime_is_idle(lock)) {
        if (!stopping_) changed_.wait_for(lock, kBusyRecheck);
        continue;
      }
      if (stopping_ || queue_.empty()) continue;
      // Every task waits: move to the first deadline and wake everything due then.
      const Clock::time_point due = queue_.begin()->first.first;
      now_.store(due.time_since_epoch().count());
      std::vector<std::shared_ptr<PendingWait>> woken;
      while (!queue_.empty() && queue_.begin()->first.first <= due) {
        woken.push_back(std::move(queue_.begin()->second));
        queue_.erase(queue_.begin());
      }
      lock.unlock();
      for (auto& wait : woken) wait->finish({});
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::atomic<Clock::rep> now_;
  Queue queue_;
  std::uint64_t next_id_ = 0;
  bool stopping_ = false;
  std::atomic<int> paced_awake_{0};
  std::thread advancer_;
};

std::mutex installed_mutex;
std::shared_ptr<VirtualClock> installed_clock;
std::atomic<bool> virtual_installed{false};

std::shared_ptr<VirtualClock> installed() {
  if (!virtual_installed.load()) return nullptr;
  std::lock_guard lock(installed_mutex);
  return installed_clock;
}

void cancel_wait(PendingWait& wait, bool from_cancellation) {
  if (auto clock = wait.clock.lock(); clock && clock->remove(wait)) {
    wait.finish(asio::error::operation_aborted, from_cancellation);
    return;
  }
  // The steady timer hands the handler back itself, as aborted.
  std::lock_guard lock(wait.mutex);
  if (wait.timer) wait.timer->cancel();
}

// Arms a wait until `deadline` on the clock in force. The handler's cancellation slot, when
// connected (an awaiting task that can be aborted), ends the wait as aborted.
std::shared_ptr<PendingWait> arm(Clock::time_point deadline, WaitHandler handler) {
  auto wait = std::make_shared<PendingWait>();
  wait->deadline = deadline;
  auto slot = asio::get_associated_cancellation_slot(handler);
  // Swapped, never move-assigned: Asio 1.81's move assignment of a type-erased handler copies
  // it into itself without end.
  wait->handler.swap(handler);
  if (slot.is_connected()) {
    std::weak_ptr<PendingWait> weak = wait;
    slot.assign([weak](asio::cancellation_type) {
      if (auto wait = weak.lock()) cancel_wait(*wait, /*from_cancellation=*/true);
    });
  }
  if (auto clock = installed()) {
    wait->clock = clock;
    if (!clock->add(wait)) wait->finish({});
    return wait;
  }
  std::lock_guard lock(wait->mutex);
  wait->timer.emplace(runtime_context(), deadline);
  wait->timer->async_wait([wait](error_code ec) { wait->finish(ec); });
  return wait;
}

}  // namespace

Clock::time_point monotonic_now() {
  if (auto clock = installed()) return clock->now();
  return Clock::now();
}

asio::awaitable<void> sleep_until(Clock::time_point deadline) {
  return asio::async_initiate<decltype(asio::use_awaitable), void(error_code)>(
      [deadline](auto handler) { arm(deadline, WaitHandler(std::move(handler))); },
      asio::use_awaitable);
}

asio::awaitable<void> sleep_for(Clock::duration duration) {
  return sleep_until(monotonic_now() + duration);
}

namespace {

// The virtual clock that this thread holds back since its last wake-up from `sleep_thread`, let
// go at its next sleep or at its end.
class PacedThreadMark {
 public:
  ~PacedThreadMark() { release(); }
  void hold(std::weak_ptr<VirtualClock> clock) {
    release();
    clock_ = std::move(clock);
  }
  void release() {
    if (auto clock = clock_.lock()) clock->paced_thread_sleeps();
    clock_.reset();
  }

 private:
  std::weak_ptr<VirtualClock> clock_;
};

thread_local PacedThreadMark paced_mark;

}  // namespace

void sleep_thread(Clock::duration duration) {
  paced_mark.release();
  const auto deadline = monotonic_now() + duration;
  auto clock = installed();
  if (!clock) {
    std::this_thread::sleep_until(deadline);
    return;
  }
  // Shared with the waker, which runs on a runtime thread and may still hold it after the wait.
  // The waker marks this thread awake before it lets it go, while its own run still counts, so
  // that the clock cannot move between the wake-up and what the thread does next.
  auto woken = std::make_shared<std::promise<bool>>();
  auto done = woken->get_future();
  std::weak_ptr<VirtualClock> weak = clock;
  arm(deadline, WaitHandler([woken, weak](error_code) {
        auto clock = weak.lock();
        if (clock) clock->paced_thread_woke();
        woken->set_value(clock != nullptr);
      }));
  if (done.get()) paced_mark.hold(std::move(weak));
}

struct Alarm::State {
  std::mutex mutex;
  std::function<void()> ring;  // emptied when the alarm is dropped
  bool rang = false;
  std::shared_ptr<PendingWait> wait;

  // Runs `ring` unless the alarm has been dropped. Under the lock, so that a destructor on
  // another thread waits for it to finish.
  void ring_if_kept() {
    std::lock_guard lock(mutex);
    if (!ring) return;
    rang = true;
    ring();
  }
};

Alarm::Alarm(const asio::any_io_executor& executor, Clock::time_point deadline,
             std::function<void()> ring)
    : state_(std::make_shared<State>()) {
  state_->ring = std::move(ring);
  // The wait completes on the runtime, and `executor` is reached only while the alarm is still
  // there (the lock keeps the destructor out meanwhile). A wait that ends because the alarm was
  // dropped or its clock ended never reaches `executor`: that may be the context of a server that
  // is gone with its alarms. The ring counts as activity until it has run, on whatever executor,
  // so that a virtual clock never jumps over what it sets off.
  auto on_deadline = [state = state_, executor](error_code ec) {
    if (ec) return;
    std::lock_guard lock(state->mutex);
    if (!state->ring) return;
    asio::post(executor, [state, busy = detail::ActivityToken()] { state->ring_if_kept(); });
  };
  auto wait = arm(deadline, WaitHandler(std::move(on_deadline)));
  std::lock_guard lock(state_->mutex);
  state_->wait = std::move(wait);
}

Alarm::~Alarm() {
  std::shared_ptr<PendingWait> wait;
  {
    std::lock_guard lock(state_->mutex);
    state_->ring = nullptr;
    wait = std::move(state_->wait);
  }
  if (!wait) return;
  // A dropped alarm's handler would only learn that it was dropped: it goes here, so the
  // cancelled wait hands nothing back and costs its executor no step.
  WaitHandler unused;
  {
    std::lock_guard lock(wait->mutex);
    unused.swap(wait->handler);
  }
  cancel_wait(*wait, /*from_cancellation=*/false);
}

bool Alarm::rang() const {
  std::lock_guard lock(state_->mutex);
  return state_->rang;
}

VirtualClockScope::VirtualClockScope() : start_(Clock::now()) {
  std::lock_guard lock(installed_mutex);
  if (installed_clock) throw std::logic_error("a virtual clock is already installed");
  installed_clock = std::make_shared<VirtualClock>(start_);
  virtual_installed.store(true);
}

VirtualClockScope::~VirtualClockScope() {
  std::shared_ptr<VirtualClock> clock;
  {
    std::lock_guard lock(installed_mutex);
    clock = std::move(installed_clock);
    virtual_installed.store(false);
  }
  clock->shut_down();
}

Clock::duration VirtualClockScope::elapsed() const {
  return monotonic_now() - start_;
}

}  // namespace platform
