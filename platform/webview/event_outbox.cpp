#include "platform/webview/event_outbox.h"

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/webview/app.h"

namespace platform {
namespace detail {

// Shared by the outbox and the one main-thread turn it has posted, so that a turn still pending
// when the producer stops finds its queue.
struct OutboxQueue : std::enable_shared_from_this<OutboxQueue> {
  OutboxQueue(App& app, std::string event, EventTurnLimits limits)
      : app(app), event(std::move(event)), limits(limits) {}

  void push(std::string payload) {
    {
      std::lock_guard lock(mutex);
      if (ended) return;
      queued.push_back(std::move(payload));
      if (turn_posted) return;
      turn_posted = true;
    }
    post_turn();
  }

  void end() {
    std::lock_guard lock(mutex);
    ended = true;
  }

  void post_turn() {
    app.post([queue = shared_from_this()] { queue->turn(); });
  }

  // On the main thread: hands over one batch, and posts the next turn behind whatever else
  // waits there when events remain.
  void turn() {
    std::vector<std::string> batch;
    bool more = false;
    {
      std::lock_guard lock(mutex);
      std::size_t bytes = 0;
      while (!queued.empty() && batch.size() < limits.events) {
        const std::size_t size = queued.front().size();
        if (!batch.empty() && bytes + size > limits.bytes) break;
        bytes += size;
        batch.push_back(std::move(queued.front()));
        queued.pop_front();
      }
      more = !queued.empty();
      turn_posted = more;
    }
    // The batch goes before any later turn can run: the main thread runs one turn at a time.
    (void)app.emit_texts_to_all_windows(event, std::move(batch));
    if (more) post_turn();
  }

  App& app;
  const std::string event;
  const EventTurnLimits limits;
  std::mutex mutex;
  std::deque<std::string> queued;
  bool turn_posted = false;
  bool ended = false;
};

}  // namespace detail

EventOutbox::EventOutbox(App& app, std::string event, EventTurnLimits limits)
    : queue_(std::make_shared<detail::OutboxQueue>(app, std::move(event), limits)) {}

void EventOutbox::emit_to_all_windows(const Json& payload) {
  queue_->push(write_json(payload));
}

void EventOutbox::end() {
  queue_->end();
}

}  // namespace platform
