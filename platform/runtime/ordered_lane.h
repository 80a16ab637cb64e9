// An ordered lane: steps that must keep the order in which they were handed in, although some
// of them must not run on the thread that hands them in. Each step runs either at home (the
// thread that hands steps in, such as the event loop) or on the lane's own thread, one step at a
// time, in the order of hand-in. Nobody waits for anybody: a step that ends hands the next one to
// its thread. Steps report their failures themselves: none may throw.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class OrderedLane {
 public:
  enum class Place { Home, Lane };
  using Step = std::function<void()>;
  // Hands a step to the home thread, to run there later.
  using PostHome = std::function<void(Step)>;

  OrderedLane(std::string thread_name, PostHome post_home);
  ~OrderedLane();
  OrderedLane(const OrderedLane&) = delete;
  OrderedLane& operator=(const OrderedLane&) = delete;

  // From the home thread only. Runs `step` where `place` says once every step handed in before
  // it has run; a home step with nothing ahead of it runs now, inside this call. False (and the
  // step is dropped) once the lane has ended.
  bool run(Place place, Step step);
  // Refuses new steps, drops those that have not begun, and waits until a step running on the
  // lane's thread has returned. Lane steps are short and bounded, and a step that waits for the
  // home thread must be let go (the event loop has ended) before this is called.
  void end();
  // Takes steps again after `end` (a new event loop runs).
  void open();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace platform
