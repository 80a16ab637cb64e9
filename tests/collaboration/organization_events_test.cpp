// The organization event stream against the fake WebSocket endpoint, on the virtual clock: its
// events as the windows receive them, its back-off, its read deadline, and its stop.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/internal.h"
#include "platform/webview/event_outbox.h"
#include "platform/webview/headless/headless_app.h"
#include "src/collaboration/organization_events.h"
#include "tests/collaboration/serve_until.h"
#include "tests/fixtures/fake_websocket.h"
#include "tests/fixtures/main_turns.h"
#include "tests/fixtures/wait.h"

namespace teamloft::collaboration {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using teamloft::testing::FakeScheme;
using teamloft::testing::FakeWebSocketServer;
using teamloft::testing::UpgradeAnswer;
using teamloft::testing::WebSocketScript;
using Step = teamloft::testing::WebSocketStep;

constexpr std::string_view kOrg = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kTokenMessage = R"({"token":"tok-1"})";

Json status(std::string_view type) {
  return stream_status(type, std::string(kOrg));
}

TEST(EventSocketUrl, FollowsTheBasesSchemeAndKeepsTheIdAsSent) {
  struct Case {
    std::string base, org, url;
  };
  const std::vector<Case> cases = {
      {"http://localhost:8080", "a", "ws://localhost:8080/organizations/a/events"},
      {"https://example.com", "a", "wss://example.com/organizations/a/events"},
      {"https://example.com:8443", "{0F8FAD5B-D9CB-469F-A165-70867728950E}",
       "wss://example.com:8443/organizations/{0F8FAD5B-D9CB-469F-A165-70867728950E}/events"},
      {"http://127.0.0.1", "urn:uuid:x", "ws://127.0.0.1/organizations/urn:uuid:x/events"},
      // Only the first occurrence of each scheme text changes.
      {"https://http://x", "a", "wss://ws://x/organizations/a/events"},
  };
  for (const auto& c : cases) EXPECT_EQ(event_socket_url(c.base, c.org), c.url) << c.base;
}

TEST(TagServiceMessage, SetsTheOrganizationOnObjectsAndSkipsOtherValues) {
  const std::string org(kOrg);
  const std::vector<std::pair<std::string, std::optional<Json>>> cases = {
      {R"({"type":"message","id":7})",
       Json{{"id", 7}, {"organizationId", org}, {"type", "message"}}},
      {R"({"organizationId":"other","type":"x"})", Json{{"organizationId", org}, {"type", "x"}}},
      {R"({"organizationId":null})", Json{{"organizationId", org}}},
      {"null", Json{{"organizationId", org}}},
      {" {} ", Json{{"organizationId", org}}},
      {"[1,2]", std::nullopt},
      {"42", std::nullopt},
      {"true", std::nullopt},
      {R"("connected")", std::nullopt},
      {"not json", std::nullopt},
      {"", std::nullopt},
      {R"({"a":1} {})", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(tag_service_message(text, org), expected) << text;
  }
}

TEST(ReconnectDelay, DoublesUpToFifteenSeconds) {
  std::vector<std::chrono::seconds> waits{kFirstReconnectDelay};
  while (waits.size() < 7) waits.push_back(next_reconnect_delay(waits.back()));
  EXPECT_EQ(waits, (std::vector<std::chrono::seconds>{1s, 2s, 4s, 8s, 15s, 15s, 15s}));
}

// One stream at a time, on the virtual clock, emitting to a `main` window that listens.
class EventStream : public ::testing::Test {
 protected:
  EventStream() {
    EXPECT_TRUE(shell_.open("main"));
    EXPECT_TRUE(backend().invoke_and_wait("main", "plugin:event|listen",
                                          {{"event", kCollaborationEvent}, {"handler", 1}}));
  }
  ~EventStream() override {
    stop();
    backend().pump();
  }

  platform::headless::HeadlessBackend& backend() { return *shell_.backend; }
  bool serve_until(const std::function<bool()>& done, std::string_view what) {
    return teamloft::testing::serve_until(backend(), done, what);
  }

  void start(std::string org = std::string(kOrg)) {
    const auto socket = event_socket_settings();
    const std::string base = "http://127.0.0.1:" + std::to_string(server_.port());
    task_ = platform::spawn_task([this, base, org, socket]() -> platform::Task<void> {
      co_await run_collaboration_events(*shell_.app, base, "tok-1", org, socket);
    });
  }
  void stop() {
    platform::abort_task(task_);
    platform::join_task_blocking(task_, std::chrono::seconds(60));
  }

  // The payloads that reached the window, in order.
  std::vector<Json> events() {
    std::vector<Json> payloads;
    for (const auto& delivered : backend().window("main")->events) {
      EXPECT_EQ(delivered.event, kCollaborationEvent);
      payloads.push_back(Json::parse(delivered.payload_json));
    }
    return payloads;
  }
  // Serves the window until `count` events have arrived.
  std::vector<Json> events_when(std::size_t count) {
    EXPECT_TRUE(serve_until([&] { return events().size() >= count; }, "the window's events"))
        << "only " << events().size() << " of " << count << " events arrived";
    return events();
  }
  bool attempts_reach(std::size_t count) {
    return serve_until([&] { return server_.attempts().size() >= count; },
                       "the endpoint's connection attempts");
  }
  // The gaps between the endpoint's attempts, by the runtime's clock.
  std::vector<platform::Clock::duration> gaps() {
    const auto attempts = server_.attempts();
    std::vector<platform::Clock::duration> found;
    for (std::size_t i = 1; i < attempts.size(); ++i) {
      found.push_back(attempts[i].at - attempts[i - 1].at);
    }
    return found;
  }

  platform::VirtualClockScope clock_;
  // Plain WS on loopback: each attempt is one round trip shorter than with TLS, which the
  // selection tests cover, so the virtual clock has fewer moments to jump in.
  FakeWebSocketServer server_{FakeScheme::http};
  platform::headless::HeadlessApp shell_;
  platform::OwnedTask task_;
};

WebSocketScript refused() {
  WebSocketScript script;
  script.upgrade = UpgradeAnswer::refuse;
  return script;
}

WebSocketScript accepted(std::vector<Step> steps) {
  WebSocketScript script;
  script.steps = std::move(steps);
  return script;
}

TEST_F(EventStream, RefusedConnectionsBackOffUpToFifteenSeconds) {
  server_.set_script(refused());
  start();
  ASSERT_TRUE(attempts_reach(7));
  stop();
  const auto gaps = this->gaps();
  ASSERT_GE(gaps.size(), 6u);
  EXPECT_EQ(std::vector(gaps.begin(), gaps.begin() + 6),
            (std::vector<platform::Clock::duration>{1s, 2s, 4s, 8s, 15s, 15s}));
  const auto seen = events_when(13);
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(seen[i], status(i % 2 == 0 ? "reconnecting" : "disconnected")) << i;
  }
  // The token never travels in the upgrade, and nothing is sent on a refused one.
  const auto first = server_.attempts()[0];
  EXPECT_EQ(first.target, "/organizations/" + std::string(kOrg) + "/events");
  for (const auto& [name, value] : first.headers) EXPECT_NE(name, "Authorization") << value;
  EXPECT_TRUE(server_.received_texts().empty());
}

TEST_F(EventStream, OnlyAConnectedMessageResetsTheDelay) {
  // Each connection opens and stays silent until the 45 s read deadline ends it.
  const auto opens = accepted({});
  server_.set_scripts(
      {opens, opens, opens, accepted({Step::text(R"({"type":"connected"})")}), opens});
  start();
  ASSERT_TRUE(attempts_reach(6));
  stop();
  const auto gaps = this->gaps();
  ASSERT_GE(gaps.size(), 5u);
  // Three bare openings keep doubling; the "connected" of the fourth brings back 1 s, then 2 s.
  EXPECT_EQ(std::vector(gaps.begin(), gaps.begin() + 5),
            (std::vector<platform::Clock::duration>{46s, 47s, 49s, 46s, 47s}));
}

TEST_F(EventStream, MessagesReachTheWindowsTaggedAndInOrder) {
  std::vector<Step> steps = {
      Step::text(R"({"type":"connected","organizationId":"someone-else"})"),
      Step::text("not json"),
      Step::text("[1,2]"),
      Step::text("42"),
      Step::text(R"("text")"),
      Step::binary(R"({"type":"binary"})"),
      Step::text("null"),
      Step::ping("payload-1"),
      Step::text(R"({"type":"after-ping"})"),
  };
  for (int i = 0; i < 100; ++i) steps.push_back(Step::text(Json{{"n", i}}.dump()));
  server_.set_script(accepted(steps));
  // The clock stands still: the silence after the last message never reaches the deadline here.
  std::optional<platform::detail::ActivityToken> hold(std::in_place);
  start();
  const auto seen = events_when(104);
  const std::string org(kOrg);
  EXPECT_EQ(seen[0], status("reconnecting"));
  EXPECT_EQ(seen[1], (Json{{"organizationId", org}, {"type", "connected"}}));
  EXPECT_EQ(seen[2], (Json{{"organizationId", org}}));
  EXPECT_EQ(seen[3], (Json{{"organizationId", org}, {"type", "after-ping"}}));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[4 + i], (Json{{"n", i}, {"organizationId", org}}));
  EXPECT_EQ(seen.size(), 104u);
  // The skipped messages left the connection open; the ping was answered with its payload.
  EXPECT_EQ(server_.attempts().size(), 1u);
  EXPECT_TRUE(serve_until([&] { return !server_.pongs().empty(); }, "the ping's answer"));
  EXPECT_EQ(server_.pongs(), std::vector<std::string>{"payload-1"});
  EXPECT_EQ(server_.received_texts(), std::vector<std::string>{kTokenMessage});
  stop();
}

// A burst that the stream reads while the main thread is busy elsewhere reaches the window in
// order, and the main thread gets turns for other work (a page's call) between batches instead of
// waiting until the whole burst has been handed over.
TEST_F(EventStream, ABurstReachesTheWindowInOrderWithTurnsBetweenBatches) {
  const std::size_t per_turn = platform::EventTurnLimits{}.events;
  const int burst = static_cast<int>(4 * per_turn);
  std::vector<Step> steps;
  for (int i = 0; i < burst; ++i) steps.push_back(Step::text(Json{{"n", i}}.dump()));
  steps.push_back(Step::close());
  server_.set_scripts({accepted(steps), refused()});
  start();
  // The second attempt follows the whole burst and its "disconnected": everything is queued for
  // the main thread, which has not run since. Once the second is refused the clock may move on to
  // a third attempt before the stop; its events come after those checked here.
  ASSERT_TRUE(teamloft::testing::wait_until([&] { return server_.attempts().size() >= 2; },
                                            "the second attempt"));
  stop();

  const std::size_t total = burst + 3;
  teamloft::testing::MainTurns turns;
  ASSERT_TRUE(turns.serve_until_received(backend(), "main", total));
  EXPECT_LE(turns.largest_step(), per_turn);
  const auto seen = events();
  const std::string org(kOrg);
  ASSERT_GE(seen.size(), total);
  EXPECT_EQ(seen[0], status("reconnecting"));
  for (int i = 0; i < burst; ++i) EXPECT_EQ(seen[1 + i], (Json{{"n", i}, {"organizationId", org}}));
  EXPECT_EQ(seen[burst + 1], status("disconnected"));
  EXPECT_EQ(seen[burst + 2], status("reconnecting"));
}

// The close comes at once, in the bytes right behind the upgrade's answer, while the client
// sends its token, and again a moment later.
TEST_F(EventStream, TheServersCloseEndsTheConnection) {
  server_.set_scripts({accepted({Step::close(4000, "bye")}),
                       accepted({Step::wait(1s), Step::close(4000, "bye")}), refused()});
  start();
  ASSERT_TRUE(attempts_reach(3));
  stop();
  // The 1 s wait after the first close; the second close after 1 s, then the 2 s wait.
  EXPECT_EQ(gaps().at(0), 1s);
  EXPECT_EQ(gaps().at(1), 3s);
  const auto seen = events_when(3);
  EXPECT_EQ(
      std::vector(seen.begin(), seen.begin() + 3),
      (std::vector<Json>{status("reconnecting"), status("disconnected"), status("reconnecting")}));
}

TEST_F(EventStream, FortyFiveSilentSecondsEndTheConnectionAndPingsRefreshTheDeadline) {
  server_.set_scripts({accepted({Step::wait(40s), Step::ping("a"), Step::wait(40s), Step::ping("b"),
                                 Step::wait(40s), Step::text(R"({"type":"late"})")}),
                       accepted({})});
  start();
  ASSERT_TRUE(serve_until([&] { return server_.received_texts().size() >= 2; },
                          "both connections' token messages"));
  stop();
  // 120 s of pings and the message, then 45 s of silence and the 1 s wait.
  EXPECT_EQ(gaps().at(0), 120s + 45s + 1s);
  const auto seen = events_when(4);
  EXPECT_EQ(std::vector(seen.begin(), seen.begin() + 4),
            (std::vector<Json>{status("reconnecting"),
                               Json{{"organizationId", std::string(kOrg)}, {"type", "late"}},
                               status("disconnected"), status("reconnecting")}));
  EXPECT_EQ(server_.pongs(), (std::vector<std::string>{"a", "b"}));
  // The new connection begins again with the token message.
  EXPECT_EQ(server_.received_texts(), (std::vector<std::string>{kTokenMessage, kTokenMessage}));
}

// The product's limit: a message of exactly 1 MiB is an event; one byte more ends the connection.
TEST_F(EventStream, AMessageOverTheLimitEndsTheConnection) {
  const auto message_of = [](std::size_t size) {
    const std::string head = R"({"pad":")";
    const std::string tail = R"(","type":"big"})";
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
  };
  ASSERT_EQ(kEventMessageLimit, 1u << 20);
  const std::string largest = message_of(kEventMessageLimit);
  server_.set_scripts(
      {accepted({Step::text(largest), Step::text(message_of(kEventMessageLimit + 1)),
                 Step::text(R"({"type":"after"})")}),
       refused()});
  start();
  ASSERT_TRUE(attempts_reach(2));
  stop();
  const auto seen = events_when(3);
  auto tagged = Json::parse(largest);
  tagged["organizationId"] = std::string(kOrg);
  EXPECT_EQ(std::vector(seen.begin(), seen.begin() + 3),
            (std::vector<Json>{status("reconnecting"), tagged, status("disconnected")}));
  EXPECT_EQ(gaps().at(0), 1s);
}

// A frame that breaks the protocol makes the client close; a server that never answers that close
// holds the connection only for the closing handshake's own limit, not the 45 s of silence.
TEST_F(EventStream, AnUnansweredCloseAfterAProtocolErrorWaitsOnlyTheCloseLimit) {
  auto scripts = teamloft::testing::unanswered_protocol_errors();
  scripts.push_back(refused());
  server_.set_scripts(scripts);
  start();
  ASSERT_TRUE(attempts_reach(4));
  stop();
  const auto limit = platform::net::WebSocketSettings{}.close_limit;
  ASSERT_LT(limit, 10s);
  // Each ended connection then waits the back-off: 1 s, 2 s, 4 s.
  const auto gaps = this->gaps();
  ASSERT_GE(gaps.size(), 3u);
  EXPECT_EQ(std::vector(gaps.begin(), gaps.begin() + 3),
            (std::vector<platform::Clock::duration>{limit + 1s, limit + 2s, limit + 4s}));
  const auto seen = events_when(6);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(seen[i], status(i % 2 == 0 ? "reconnecting" : "disconnected")) << i;
  }
}

// The clock is held still while the test acts, so the stream is stopped in the state it was
// seen in: waiting to reconnect, connecting, or reading.
TEST_F(EventStream, AStopEmitsNothingFurtherInAnyState) {
  struct Case {
    const char* state;
    WebSocketScript script;
    std::size_t events_before;
  };
  WebSocketScript stalled;
  stalled.upgrade = UpgradeAnswer::stall;
  const std::vector<Case> cases = {
      {"waiting", refused(), 2},
      {"connecting", stalled, 1},
      {"reading", accepted({Step::text(R"({"type":"connected"})")}), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    server_.set_script(c.script);
    backend().window("main")->events.clear();
    const std::size_t attempts_before = server_.attempts().size();
    std::optional<platform::detail::ActivityToken> hold(std::in_place);
    start();
    ASSERT_TRUE(attempts_reach(attempts_before + 1));
    const auto before = events_when(c.events_before);
    stop();
    hold.reset();
    backend().pump();
    EXPECT_EQ(events(), before);
    EXPECT_EQ(server_.attempts().size(), attempts_before + 1);
  }
}

}  // namespace
}  // namespace teamloft::collaboration
