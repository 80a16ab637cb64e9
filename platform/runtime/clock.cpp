#include "platform/runtime/clock.h"

#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/associated_cancellation_slot.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "platform/runtime/internal.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace asio = boost::asio;
using error_code = boost::system::error_code;
using detail::WaitHandler;

namespace {

// How long, by the real clock, every task must have waited before the virtual clock jumps: bytes
// already on their way through a loopback socket, or a fake's reply on its own thread, land first.
constexpr auto kSettlingPause = std::chrono::milliseconds(40);
// How often the virtual clock looks again while tasks are busy.
constexpr auto kBusyRecheck = std::chrono::milliseconds(1);

class VirtualClock;

// Returns once the runtime's threads have run two handlers posted one after the other: on a busy
// machine the settling pause may pass while they get no processor time at all, and a completion
// the reactor is about to deliver must not lose to the jump.
void wait_for_runtime_threads() {
  for (int round = 0; round < 2; ++round) {
    std::promise<void> ran;
    auto done = ran.get_future();
    asio::post(runtime_context(), [&ran] { ran.set_value(); });
    done.wait();
  }
}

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

 private:
  using Queue = std::map<std::pair<Clock::time_point, std::uint64_t>, std::shared_ptr<PendingWait>>;

  void advance_while_idle() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      if (queue_.empty()) {
        changed_.wait(lock);
        continue;
      }
      if (detail::activity_count() != 0) {
        changed_.wait_for(lock, kBusyRecheck);
        continue;
      }
      const auto generation = detail::activity_generation();
      const auto settled = std::chrono::steady_clock::now() + kSettlingPause;
      changed_.wait_until(lock, settled, [&] { return stopping_; });
      if (stopping_ || queue_.empty()) continue;
      lock.unlock();
      wait_for_runtime_threads();
      lock.lock();
      if (stopping_ || queue_.empty()) continue;
      if (detail::activity_count() != 0 || detail::activity_generation() != generation) continue;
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

void sleep_thread(Clock::duration duration) {
  const auto deadline = monotonic_now() + duration;
  if (!installed()) {
    std::this_thread::sleep_until(deadline);
    return;
  }
  // Shared with the waker, which runs on a runtime thread and may still hold it after the wait.
  auto woken = std::make_shared<std::promise<void>>();
  auto done = woken->get_future();
  arm(deadline, WaitHandler([woken](error_code) { woken->set_value(); }));
  done.wait();
}

struct Alarm::State {
  std::mutex mutex;
  std::function<void()> ring;  // emptied when the alarm is dropped
  bool rang = false;
  std::shared_ptr<PendingWait> wait;
};

Alarm::Alarm(const asio::any_io_executor& executor, Clock::time_point deadline,
             std::function<void()> ring)
    : state_(std::make_shared<State>()) {
  state_->ring = std::move(ring);
  auto on_deadline = [state = state_](error_code ec) {
    if (ec) return;
    // Rung under the lock, so that a destructor on another thread waits for it to finish.
    std::lock_guard lock(state->mutex);
    if (!state->ring) return;
    state->rang = true;
    state->ring();
  };
  auto wait = arm(deadline, WaitHandler(asio::bind_executor(executor, std::move(on_deadline))));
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
  if (wait) cancel_wait(*wait, /*from_cancellation=*/false);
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
