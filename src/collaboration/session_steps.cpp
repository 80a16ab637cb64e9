/*
 * Passes a single turn along a first-come line. `line_up` either gives its waiter the turn at once
 * or queues it; `take_turn` waits for that waiter's signal and returns a `Turn`, whose destructor
 * hands on to the front of the queue. The queue and the flags are shared between places and
 * guarded by the line's mutex.
 */
#include "src/collaboration/session_steps.h"

#include <algorithm>
#include <utility>

namespace teamloft::collaboration {

struct SessionSteps::Waiter {
  platform::OneShot<bool> given;
  // Set under the line's lock once the turn is this place's.
  bool has_turn = false;
  // Set once the waiter took the turn into a Turn.
  bool taken = false;
};

struct SessionSteps::Line {
  std::mutex mutex;
  bool busy = false;
  std::deque<std::shared_ptr<Waiter>> waiting;

  // The turn ends: the next place gets it, or the line is free.
  void pass_on() {
    std::shared_ptr<Waiter> next;
    {
      std::lock_guard lock(mutex);
      if (waiting.empty()) {
        busy = false;
        return;
      }
      next = std::move(waiting.front());
      waiting.pop_front();
      // `busy` stays true through the hand-over, so a newcomer queues behind instead of
      // overtaking.
      next->has_turn = true;
    }
    // Sent after unlocking, since the woken waiter takes the same mutex in `take_turn`.
    next->given.send(true);
  }
};

SessionSteps::SessionSteps() : line_(std::make_shared<Line>()) {}

SessionSteps::Turn::~Turn() {
  // A moved-from `Turn` has no line, so one turn is passed on once.
  if (line_) line_->pass_on();
}

SessionSteps::Place::~Place() {
  if (!line_) return;
  bool pass = false;
  {
    std::lock_guard lock(line_->mutex);
    auto& waiting = line_->waiting;
    if (auto found = std::find(waiting.begin(), waiting.end(), waiter_); found != waiting.end()) {
      waiting.erase(found);
    } else {
      // A turn given but not taken must go on, or the line would stall; once taken, the `Turn`
      // does it.
      pass = waiter_->has_turn && !waiter_->taken;
    }
  }
  if (pass) line_->pass_on();
}

SessionSteps::Place SessionSteps::line_up() {
  auto waiter = std::make_shared<Waiter>();
  bool now = false;
  {
    std::lock_guard lock(line_->mutex);
    if (!line_->busy) {
      line_->busy = true;
      waiter->has_turn = true;
      now = true;
    } else {
      line_->waiting.push_back(waiter);
    }
  }
  if (now) waiter->given.send(true);
  return Place(line_, std::move(waiter));
}

std::size_t SessionSteps::places_waiting() const {
  std::lock_guard lock(line_->mutex);
  return line_->waiting.size();
}

platform::Task<SessionSteps::Turn> SessionSteps::take_turn(Place place) {
  (void)co_await place.waiter_->given.receive();
  {
    std::lock_guard lock(place.line_->mutex);
    place.waiter_->taken = true;
  }
  co_return Turn(place.line_);
}

}  // namespace teamloft::collaboration
