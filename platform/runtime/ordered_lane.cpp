#include "platform/runtime/ordered_lane.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/runtime/internal.h"
#include "platform/runtime/owned.h"

namespace platform {

struct OrderedLane::State : std::enable_shared_from_this<State> {
  struct Queued {
    Place place;
    Step step;
  };

  State(std::string name, PostHome post)
      : thread_name(std::move(name)), post_home(std::move(post)) {}

  const std::string thread_name;
  const PostHome post_home;

  std::mutex mutex;
  std::deque<Queued> queue;
  // A step has begun, or has been handed to its thread, and has not returned yet.
  bool busy = false;
  bool ended = false;
  // The lane thread's next step; the token keeps the virtual clock still until it has run.
  std::optional<Step> lane_step;
  std::optional<detail::ActivityToken> lane_busy;
  std::condition_variable lane_wake;
  // Started with the first lane step; joined when the lane ends (its steps are short).
  OwnedThread thread;

  // With the lock held, nothing busy and something queued: begins the front step. A home step is
  // posted home (the lock is let go for that), a lane step given to the lane thread.
  void begin_next(std::unique_lock<std::mutex>& lock) {
    Queued next = std::move(queue.front());
    queue.pop_front();
    busy = true;
    if (next.place == Place::Lane) {
      lane_step = std::move(next.step);
      lane_busy.emplace();
      if (!thread.valid() && !start_thread(lock)) return;
      lane_wake.notify_one();
      return;
    }
    lock.unlock();
    post_home([weak = weak_from_this(), step = std::move(next.step)]() mutable {
      if (auto self = weak.lock()) self->run_at_home(std::move(step));
    });
    lock.lock();
  }

  // Runs a home step and every home step queued right behind it; hands on the first lane step.
  void run_at_home(Step step) {
    for (;;) {
      {
        std::lock_guard lock(mutex);
        if (ended) return;
      }
      step();
      std::unique_lock lock(mutex);
      busy = false;
      if (ended || queue.empty()) return;
      if (queue.front().place == Place::Lane) {
        begin_next(lock);
        return;
      }
      step = std::move(queue.front().step);
      queue.pop_front();
      busy = true;
    }
  }

  // With the lock held. Without a thread the lane cannot run its steps: it ends as `end` would
  // (later steps are refused), and the steps it held are let go outside the lock.
  bool start_thread(std::unique_lock<std::mutex>& lock) {
    auto started = OwnedThread::start(
        thread_name, [self = shared_from_this()](std::stop_token) { self->serve_lane(); });
    if (started) {
      thread = std::move(*started);
      return true;
    }
    ended = true;
    busy = false;
    std::deque<Queued> dropped;
    dropped.swap(queue);
    std::optional<Step> dropped_step = std::exchange(lane_step, std::nullopt);
    lane_busy.reset();
    lock.unlock();
    dropped.clear();
    dropped_step.reset();
    lock.lock();
    return false;
  }

  void serve_lane() {
    std::unique_lock lock(mutex);
    for (;;) {
      lane_wake.wait(lock, [&] { return lane_step.has_value() || ended; });
      if (!lane_step) return;
      Step step = std::move(*lane_step);
      lane_step.reset();
      lock.unlock();
      step();
      step = nullptr;  // what the step holds goes before the next one begins
      lock.lock();
      lane_busy.reset();
      busy = false;
      if (!ended && !queue.empty()) begin_next(lock);
    }
  }
};

OrderedLane::OrderedLane(std::string thread_name, PostHome post_home)
    : state_(std::make_shared<State>(std::move(thread_name), std::move(post_home))) {}

OrderedLane::~OrderedLane() {
  end();
}

bool OrderedLane::run(Place place, Step step) {
  std::unique_lock lock(state_->mutex);
  if (state_->ended) return false;
  if (place == Place::Home && !state_->busy && state_->queue.empty()) {
    state_->busy = true;
    lock.unlock();
    state_->run_at_home(std::move(step));
    return true;
  }
  state_->queue.push_back({place, std::move(step)});
  if (!state_->busy) state_->begin_next(lock);
  return true;
}

void OrderedLane::end() {
  std::deque<State::Queued> dropped;
  std::optional<Step> dropped_lane_step;
  OwnedThread thread;
  {
    std::lock_guard lock(state_->mutex);
    state_->ended = true;
    dropped.swap(state_->queue);
    dropped_lane_step = std::exchange(state_->lane_step, std::nullopt);
    state_->lane_busy.reset();
    thread = std::move(state_->thread);
  }
  state_->lane_wake.notify_all();
  // The dropped steps let go of what they hold here, outside the lock.
  dropped.clear();
  dropped_lane_step.reset();
  // Joined, unless the lane is ended by its own step: that thread is let go and returns once it
  // sees the end.
  thread.end();
}

void OrderedLane::open() {
  std::lock_guard lock(state_->mutex);
  state_->ended = false;
  state_->busy = false;
}

}  // namespace platform
