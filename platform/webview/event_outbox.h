// Events of one name to every window, from a thread that may produce them faster than the main
// thread can hand each one over. They wait here and reach the pages in batches, one batch per
// main-thread turn and in the order they came, each still its own event with its own payload.
// Whatever else the main thread has to do (a page's call, a window's event) then waits behind one
// batch at most, never behind a whole burst.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/base/json.h"

namespace platform {

class App;

// What one main-thread turn hands over at most: this many events, or events of this many bytes
// of JSON text together. An event larger than that goes alone, in a turn of its own.
struct EventTurnLimits {
  std::size_t events = 512;
  std::size_t bytes = 256 * 1024;
};

namespace detail {
struct OutboxQueue;
}

// Owned by the producer, which ends it when it stops. Nothing here waits for the main thread: a
// turn is posted whenever events are queued and none is pending, and once the event loop has
// ended the queued events simply never go.
class EventOutbox {
 public:
  EventOutbox(App& app, std::string event, EventTurnLimits limits = {});
  ~EventOutbox() { end(); }
  EventOutbox(const EventOutbox&) = delete;
  EventOutbox& operator=(const EventOutbox&) = delete;

  // Queues one event for every window; its payload becomes JSON text here, on the caller's
  // thread. Any thread; ignored once ended.
  void emit_to_all_windows(const Json& payload);
  // Queues nothing from now on. Events queued before still reach the pages, as an event handed
  // to the shell does.
  void end();

 private:
  std::shared_ptr<detail::OutboxQueue> queue_;
};

}  // namespace platform
