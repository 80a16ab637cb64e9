#include "platform/webview/event_outbox.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/webview/headless/headless_app.h"
#include "tests/fixtures/main_turns.h"

namespace platform {
namespace {

using teamloft::testing::MainTurns;

struct Shell : headless::HeadlessApp {
  Shell() {
    for (const auto& [label, handler] : {std::pair{"main", 1}, {"main", 2}, {"call-1", 3}}) {
      if (!backend->window(label)) EXPECT_TRUE(open(label));
      EXPECT_TRUE(backend->invoke_and_wait(label, "plugin:event|listen",
                                           Json{{"event", "burst"}, {"handler", handler}}));
    }
  }
  const std::vector<headless::DeliveredEvent>& events(const std::string& label) {
    return backend->window(label)->events;
  }
};

std::string payload(int n) {
  return write_json(Json{{"n", n}});
}

// Everything is queued from another thread before the main thread runs at all: each turn then
// hands over one batch, and the main thread's other work gets its turns in between.
TEST(EventOutbox, ABurstReachesEveryPageInOrderOneBatchPerTurn) {
  Shell shell;
  EventOutbox outbox(*shell.app, "burst", {.events = 10, .bytes = 1 << 20});
  std::thread([&] {
    for (int n = 0; n < 95; ++n) outbox.emit_to_all_windows(Json{{"n", n}});
  }).join();

  MainTurns turns;
  ASSERT_TRUE(turns.serve_until_received(*shell.backend, "main", 95));
  std::vector<std::size_t> expected_counts{0};
  for (std::size_t count = 10; count < 95; count += 10) expected_counts.push_back(count);
  expected_counts.push_back(95);
  EXPECT_EQ(turns.counts(), expected_counts);

  for (const auto& [label, handlers] : {std::pair{"main", std::vector<std::uint32_t>{1, 2}},
                                        {"call-1", std::vector<std::uint32_t>{3}}}) {
    const auto& events = shell.events(label);
    ASSERT_EQ(events.size(), 95u) << label;
    for (int n = 0; n < 95; ++n) {
      EXPECT_EQ(events[n].event, "burst");
      EXPECT_EQ(events[n].payload_json, payload(n)) << label;
      EXPECT_EQ(events[n].handler_ids, handlers) << label;
    }
  }
}

// A turn stops at its byte limit; an event larger than the limit goes alone.
TEST(EventOutbox, ATurnHandsOverNoMoreThanItsBytes) {
  Shell shell;
  EventOutbox outbox(*shell.app, "burst", {.events = 100, .bytes = 20});
  const std::string small(8, 's');  // 10 bytes as JSON text
  const std::vector<std::string> texts = {small, small, small, small, std::string(48, 'L'), small};
  for (const auto& text : texts) outbox.emit_to_all_windows(Json(text));

  MainTurns turns;
  ASSERT_TRUE(turns.serve_until_received(*shell.backend, "main", texts.size()));
  EXPECT_EQ(turns.counts(), (std::vector<std::size_t>{0, 2, 4, 5, 6}));
  const auto& events = shell.events("main");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(events[i].payload_json, write_json(Json(texts[i])));
  }
}

// What was queued before the end still arrives, in order, even once the outbox is gone; nothing
// queued after the end does.
TEST(EventOutbox, AnEndedOutboxQueuesNothingMoreButDeliversWhatItHad) {
  Shell shell;
  {
    EventOutbox outbox(*shell.app, "burst", {.events = 2});
    for (int n = 0; n < 5; ++n) outbox.emit_to_all_windows(Json{{"n", n}});
    outbox.end();
    outbox.emit_to_all_windows(Json{{"n", 99}});
  }
  shell.backend->pump();
  const auto& events = shell.events("main");
  ASSERT_EQ(events.size(), 5u);
  for (int n = 0; n < 5; ++n) EXPECT_EQ(events[n].payload_json, payload(n));
}

}  // namespace
}  // namespace platform
