// A lane for the calls to one peer (a D-Bus service, the sound server, the system bus): a thread
// of its own makes them one at a time, so a peer that never answers holds up its own kind of work
// only, never the runtime's workers or the pool for blocking work.
//
// Calls come in two ways. `post` queues a call and never waits for it: a call posted under the key
// of one still waiting takes that one's place (the newest of a kind stands), and when the queue is
// full the oldest waiting call gives way. `call` is awaited for the value of its work: it is
// refused at once when the queue is full, and never merged with another.
//
// A call that is replaced, that gives way, or that still waits when the lane ends is never made;
// its `dropped` step runs instead, told why, on the thread that caused the drop.
//
// The lane has one owner. Ending it (or destroying it) drops what waits and lets the thread go
// without joining it: a call stuck in a peer ends under that call's own deadline, and the thread
// then ends by itself. It holds only its own references, so nothing the owner releases is in use
// there.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/runtime/runtime.h"

namespace platform {

class PeerLane {
 public:
  enum class Dropped { Replaced, QueueFull, Ended };
  struct Call {
    // Calls under one key merge while they wait; a call without a key never does.
    std::optional<std::string> key;
    // Made on the lane's thread; must not throw, and must bound its own wait for the peer.
    std::function<void()> run;
    // Runs instead of `run` when the call is dropped; may be empty.
    std::function<void(Dropped why)> dropped;
  };

  // What `call` gives back: the work's value, or nothing when the call was refused or dropped;
  // for work without a value, whether it was made.
  template <class R>
  using Outcome = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

  // `name` names the thread (cut to the 15 bytes the system keeps); at most `capacity` calls
  // wait at once. The thread starts with the first call.
  PeerLane(std::string name, std::size_t capacity);
  PeerLane(const PeerLane&) = delete;
  PeerLane& operator=(const PeerLane&) = delete;
  ~PeerLane() { end(); }

  // Queues `call`; never waits. After `end`, or when no thread can be made, it is dropped.
  void post(Call call);

  // Makes `work` on the lane's thread and gives back its value, as `run_on` does: an exception
  // from `work` is rethrown here, and an aborted caller ends at its wait while the call is
  // abandoned where it waits or runs. So `work` owns whatever it uses.
  template <class F>
  auto call(F work) -> Task<Outcome<std::invoke_result_t<F&>>> {
    using R = std::invoke_result_t<F&>;
    auto outcome = std::make_shared<detail::JobOutcome<R>>();
    auto job = std::make_shared<F>(std::move(work));
    co_await detail::await_job([this, outcome, job](std::shared_ptr<detail::JobWait> wait) {
      queue({.key = std::nullopt,
             .run =
                 [outcome, job, wait] {
                   outcome->run(*job);
                   wait->finish();
                 },
             .dropped = [wait](Dropped) { wait->finish(); }},
            WhenFull::Refuse);
    });
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    if constexpr (std::is_void_v<R>) {
      co_return outcome->value.has_value();
    } else {
      co_return std::move(outcome->value);
    }
  }

  // Drops the waiting calls and lets the thread go; never waits. Later calls are dropped.
  void end();

 private:
  enum class WhenFull { OldestGivesWay, Refuse };
  struct State;
  void queue(Call call, WhenFull when_full);
  // The thread's body: it holds the state by itself, so it may outlive the lane's owner.
  static void serve(const std::shared_ptr<State>& state);
  std::shared_ptr<State> state_;
};

}  // namespace platform
