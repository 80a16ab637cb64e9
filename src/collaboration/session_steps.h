// The line in which the steps that change the signed-in session take turns: selection, leave,
// sign-in, restore and sign-out. A step may wait for the keyring (a few seconds at most) while
// it holds its turn, but never holds the state's lock across that wait, so readers of the
// session (page requests, device names) are never held up by the keyring; the steps are kept
// apart from each other by the line alone. Turns come in the order places were taken.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/runtime/runtime.h"

namespace teamloft::collaboration {

class SessionSteps {
  struct Line;
  struct Waiter;

 public:
  // Held while a step runs; letting it go gives the turn to the next place in line.
  class Turn {
   public:
    Turn(Turn&& other) noexcept : line_(std::move(other.line_)) {}
    Turn& operator=(Turn&&) = delete;
    ~Turn();

   private:
    friend class SessionSteps;
    explicit Turn(std::shared_ptr<Line> line) : line_(std::move(line)) {}
    std::shared_ptr<Line> line_;
  };

  // A place in line, taken at once; its turn is awaited with `take_turn`. A place let go before
  // its turn came leaves the line (or passes on a turn it was given).
  class Place {
   public:
    Place(Place&& other) noexcept
        : line_(std::move(other.line_)), waiter_(std::move(other.waiter_)) {}
    Place& operator=(Place&&) = delete;
    ~Place();

   private:
    friend class SessionSteps;
    Place(std::shared_ptr<Line> line, std::shared_ptr<Waiter> waiter)
        : line_(std::move(line)), waiter_(std::move(waiter)) {}
    std::shared_ptr<Line> line_;
    std::shared_ptr<Waiter> waiter_;
  };

  SessionSteps();
  SessionSteps(const SessionSteps&) = delete;
  SessionSteps& operator=(const SessionSteps&) = delete;

  // Takes a place now, in the caller's order.
  Place line_up();
  // Completes once every place taken before this one has had its turn and let it go. An aborted
  // waiter leaves the line.
  static platform::Task<Turn> take_turn(Place place);
  // A place taken when the step first runs, and its turn.
  platform::Task<Turn> next_turn() { return take_turn(line_up()); }

  // Places in line behind the turn now held, waiting for theirs: how a caller that cannot see
  // into a step (a test) learns that the step has come to its wait.
  std::size_t places_waiting() const;

 private:
  std::shared_ptr<Line> line_;
};

}  // namespace teamloft::collaboration
