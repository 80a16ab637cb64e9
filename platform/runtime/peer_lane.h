// A lane for the calls to one peer (a D-Bus service, the sound server): a thread of its own
// makes them one at a time, so a peer that never answers holds up its own kind of work only,
// never the runtime's workers or the pool for blocking work.
//
// Calls wait in a short queue. A call queued under the key of one still waiting takes that
// one's place: the newest of a kind stands. When the queue is full, the oldest waiting call gives
// way. A call that is replaced, that gives way, or that still waits when the lane ends is never
// made; its `dropped` step runs instead, told why, on the thread that caused the drop.
//
// The lane has one owner. Ending it (or destroying it) drops what waits and lets the thread go
// without joining it: a call stuck in a peer ends under that call's own deadline, and the thread
// then ends by itself. It holds only its own references, so nothing the owner releases is in use
// there.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class PeerLane {
 public:
  enum class Dropped { Replaced, QueueFull, Ended };
  struct Call {
    std::string key;
    // Made on the lane's thread; must not throw, and must bound its own wait for the peer.
    std::function<void()> run;
    // Runs instead of `run` when the call is dropped; may be empty.
    std::function<void(Dropped why)> dropped;
  };

  // `name` names the thread (cut to the 15 bytes the system keeps); at most `capacity` calls
  // wait at once. The thread starts with the first call.
  PeerLane(std::string name, std::size_t capacity);
  PeerLane(const PeerLane&) = delete;
  PeerLane& operator=(const PeerLane&) = delete;
  ~PeerLane() { end(); }

  // Queues `call`; never waits. After `end`, or when no thread can be made, it is dropped.
  void post(Call call);
  // Drops the waiting calls and lets the thread go; never waits. Later posts are dropped.
  void end();

 private:
  struct State;
  // The thread's body: it holds the state by itself, so it may outlive the lane's owner.
  static void serve(const std::shared_ptr<State>& state);
  std::shared_ptr<State> state_;
};

}  // namespace platform
