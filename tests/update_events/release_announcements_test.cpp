// Release announcements against the update service fake's scripted announcement stream over
// loopback TLS, on the virtual clock: what reaches the workspace, what ends a connection, and when
// the stream connects again; and the page command's answers.
#include "src/update_events/release_announcements.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/websocket_client.h"
#include "platform/webview/headless/headless_app.h"
#include "src/lib/dispatcher.h"
#include "tests/fixtures/fake_update_service.h"
#include "tests/fixtures/run_task.h"

namespace teamloft::updates {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using platform::Task;
using teamloft::testing::FakeUpdateService;
using teamloft::testing::run_task;
using teamloft::testing::UpgradeAnswer;
using teamloft::testing::WebSocketScript;
using teamloft::testing::WebSocketStep;

const std::string kCall = "call-7c9e6679-7425-40de-944b-e07fc1f90ae7";
const std::string kAnnouncement = R"({"type":"release","version":"0.1.229-beta.3"})";

WebSocketScript accept(std::vector<WebSocketStep> steps) {
  return WebSocketScript{UpgradeAnswer::accept, 403, std::move(steps)};
}
WebSocketScript refuse() {
  return WebSocketScript{UpgradeAnswer::refuse, 503, {}};
}
// Ends the connection from the service's side at once.
WebSocketScript open_then_close() {
  return accept({WebSocketStep::close()});
}

// An announcement of exactly `size` bytes: a filler member makes up the length.
std::string announcement_of_size(std::size_t size) {
  const std::string head = R"({"filler":")";
  const std::string tail = R"(","type":"release","version":"1.0.0"})";
  return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

class ReleaseAnnouncements : public ::testing::Test {
 protected:
  ReleaseAnnouncements() {
    auto& app = *shell_.app;
    EXPECT_TRUE(app.manage(std::make_shared<Subscription>()));
    for (const auto& label : {std::string("main"), kCall}) {
      EXPECT_TRUE(shell_.open(label));
      app.add_listener(label, std::string(kReleaseAvailableEvent), 1);
    }
  }

  platform::App& app() { return *shell_.app; }
  Subscription& subscription() { return platform::managed_state<Subscription>(app()); }
  // The stream's task, when one was started.
  std::optional<platform::TaskHandle> stream_task() {
    auto slot = subscription().task.lock();
    if (!slot->has_value()) return std::nullopt;
    return (*slot)->handle();
  }
  void set_scripts(std::vector<WebSocketScript> scripts) {
    service_.announcements().set_scripts(std::move(scripts));
  }
  AnnouncementStream stream() {
    return AnnouncementStream{service_.announcements_url(), service_.announcements().ca_pem()};
  }
  platform::Result<Json> subscribe(const std::string& label = "main") {
    return subscribe_update_events_to(platform::Window(app(), label), app(), subscription(),
                                      stream());
  }

  // Lets virtual time run to `instant` after the test began and ends the stream's task there,
  // from a task on the runtime, so that the virtual clock cannot move on in between: what the
  // test reads afterwards is what had happened by that instant, however long it takes to read.
  void run_until(platform::Clock::duration instant) {
    const std::optional<platform::TaskHandle> stream_task = this->stream_task();
    run_task([&]() -> Task<bool> {
      co_await platform::sleep_until(begin_ + instant);
      if (stream_task) {
        platform::abort_task(*stream_task);
        co_await platform::await_task(*stream_task);
      }
      co_return true;
    });
  }
  // When each connection attempt arrived, in whole seconds of virtual time since the test began.
  std::vector<long> attempt_seconds() {
    std::vector<long> seconds;
    for (const auto& attempt : service_.announcements().attempts()) {
      EXPECT_EQ(attempt.target, "/updates/events");
      seconds.push_back(
          std::chrono::duration_cast<std::chrono::seconds>(attempt.at - begin_).count());
    }
    return seconds;
  }
  // The announcements that reached the window's page.
  std::vector<std::string> heard(const std::string& label) {
    shell_.backend->pump();
    std::vector<std::string> payloads;
    for (const auto& event : shell_.backend->window(label)->events) {
      if (event.event == kReleaseAvailableEvent) payloads.push_back(event.payload_json);
    }
    return payloads;
  }

  // The clock first and the shell last: the stream's task stops with the shell's states, before
  // the service and the clock go.
  platform::VirtualClockScope clock_;
  platform::Clock::time_point begin_ = platform::monotonic_now();
  FakeUpdateService service_;
  platform::headless::HeadlessApp shell_;
};

TEST_F(ReleaseAnnouncements, AnnouncementsReachOnlyTheWorkspaceWhole) {
  set_scripts({accept({WebSocketStep::text(kAnnouncement),
                       WebSocketStep::text(R"({"version":"2.0.0","type":"release",)"
                                           R"("notes":{"url":"https://x.example"},"n":7})")})});
  ASSERT_TRUE(subscribe());
  run_until(10s);
  EXPECT_EQ(
      heard("main"),
      (std::vector<std::string>{
          kAnnouncement,
          R"({"n":7,"notes":{"url":"https://x.example"},"type":"release","version":"2.0.0"})"}));
  EXPECT_TRUE(heard(kCall).empty());
  EXPECT_EQ(attempt_seconds(), std::vector<long>{0});
}

TEST_F(ReleaseAnnouncements, OtherTextsAreIgnoredAndTheStreamStaysOpen) {
  const std::vector<std::string> ignored = {
      "not json",
      "[1,2]",
      R"("release")",
      R"({"type":"release"})",
      R"({"type":"Release","version":"1.0.0"})",
      R"({"type":"release","version":""})",
      R"({"type":"release","version":"1.0 beta"})",
      R"({"type":"release","version":"1_0"})",
      R"({"type":"release","version":"1/0"})",
      R"({"type":"release","version":"1.0.\u00e9"})",
      R"({"type":"release","version":1})",
      R"({"type":"release","version":")" + std::string(41, '1') + R"("})",
      announcement_of_size(256).substr(0, 255),
  };
  std::vector<WebSocketStep> steps;
  for (const auto& text : ignored) steps.push_back(WebSocketStep::text(text));
  const std::string longest_version =
      R"({"type":"release","version":")" + std::string(40, '9') + R"("})";
  steps.push_back(WebSocketStep::text(longest_version));
  steps.push_back(WebSocketStep::text(announcement_of_size(256)));
  steps.push_back(WebSocketStep::text(R"({"type":"release","version":"1.0.0+build.5-rc.A"})"));
  set_scripts({accept(steps)});
  ASSERT_TRUE(subscribe());
  run_until(10s);
  EXPECT_EQ(heard("main"),
            (std::vector<std::string>{longest_version, announcement_of_size(256),
                                      R"({"type":"release","version":"1.0.0+build.5-rc.A"})"}));
  EXPECT_EQ(attempt_seconds(), std::vector<long>{0});
}

TEST_F(ReleaseAnnouncements, AnOversizedTextOrABinaryMessageEndsTheConnection) {
  set_scripts({accept({WebSocketStep::text(announcement_of_size(257))}),
               accept({WebSocketStep::binary(kAnnouncement)}),
               accept({WebSocketStep::text(kAnnouncement)})});
  ASSERT_TRUE(subscribe());
  run_until(10s);
  // Each ended connection was open, so the next attempt follows 1 s later.
  EXPECT_EQ(attempt_seconds(), (std::vector<long>{0, 1, 2}));
  EXPECT_EQ(heard("main"), std::vector<std::string>{kAnnouncement});
}

TEST_F(ReleaseAnnouncements, FailedAttemptsWaitLongerUpToAMinute) {
  set_scripts({refuse()});
  ASSERT_TRUE(subscribe());
  run_until(190s);
  EXPECT_EQ(attempt_seconds(), (std::vector<long>{0, 1, 3, 7, 15, 31, 63, 123, 183}));
}

TEST_F(ReleaseAnnouncements, AConnectionThatOpenedResetsTheWait) {
  set_scripts({refuse(), refuse(), refuse(), open_then_close(), refuse()});
  ASSERT_TRUE(subscribe());
  run_until(20s);
  // 0, 1, 3 refused; 7 opened and closed; then 1 s, 2 s, 4 s again.
  EXPECT_EQ(attempt_seconds(), (std::vector<long>{0, 1, 3, 7, 8, 10, 14}));
}

TEST_F(ReleaseAnnouncements, AnUnansweredUpgradeIsGivenUpAfter15Seconds) {
  set_scripts({WebSocketScript{UpgradeAnswer::stall, 403, {}},
               accept({WebSocketStep::text(kAnnouncement)})});
  ASSERT_TRUE(subscribe());
  run_until(20s);
  EXPECT_EQ(attempt_seconds(), (std::vector<long>{0, 16}));
  EXPECT_EQ(heard("main"), std::vector<std::string>{kAnnouncement});
}

TEST_F(ReleaseAnnouncements, PingsAndPongsKeepAQuietConnectionAndASilentOneIsDroppedAt65Seconds) {
  set_scripts(
      {accept({WebSocketStep::wait(60s), WebSocketStep::ping("one"), WebSocketStep::wait(60s),
               WebSocketStep::pong("unasked"), WebSocketStep::wait(60s), WebSocketStep::ping("two"),
               WebSocketStep::wait(60s), WebSocketStep::text(kAnnouncement)}),
       accept({})});
  ASSERT_TRUE(subscribe());
  run_until(330s);
  // The announcement came at 240 s on the first connection; silence from then on ends it at
  // 305 s, and the next connection follows at 306 s.
  EXPECT_EQ(heard("main"), std::vector<std::string>{kAnnouncement});
  EXPECT_EQ(service_.announcements().pongs(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(attempt_seconds(), (std::vector<long>{0, 306}));
}

// The client closes after a frame that breaks the protocol; a service that never answers the close
// holds the connection for the closing handshake's own limit, not the 65 s of silence.
TEST_F(ReleaseAnnouncements, AnUnansweredCloseAfterAProtocolErrorWaitsOnlyTheCloseLimit) {
  auto scripts = teamloft::testing::unanswered_protocol_errors();
  scripts.push_back(accept({WebSocketStep::text(kAnnouncement)}));
  set_scripts(scripts);
  ASSERT_TRUE(subscribe());
  run_until(30s);
  const long limit = std::chrono::duration_cast<std::chrono::seconds>(
                         platform::net::WebSocketSettings{}.close_limit)
                         .count();
  ASSERT_LT(limit, 10);
  // Each of the three connections was open, so the next attempt follows 1 s after it ended.
  EXPECT_EQ(attempt_seconds(), (std::vector<long>{0, limit + 1, 2 * (limit + 1), 3 * (limit + 1)}));
  EXPECT_EQ(heard("main"), std::vector<std::string>{kAnnouncement});
}

TEST_F(ReleaseAnnouncements, ASecondSubscriptionStartsNothingNew) {
  set_scripts({accept({})});
  ASSERT_TRUE(subscribe());
  const auto first = stream_task();
  auto again = subscribe();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->is_null());
  EXPECT_EQ(stream_task(), first);
  run_until(10s);
  EXPECT_EQ(attempt_seconds(), std::vector<long>{0});
}

TEST_F(ReleaseAnnouncements, OnlyTheWorkspaceSubscribes) {
  for (const auto& label : {kCall, std::string("mention-notice"), std::string("Main")}) {
    auto refused = subscribe(label);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error_text(), "Update subscriptions are managed by the main window.");
  }
  EXPECT_FALSE(subscription().task.lock()->has_value());
  run_until(5s);
  EXPECT_TRUE(service_.announcements().attempts().empty());
}

// Through the program's command table, as a page calls it: a window other than `main` gets the
// sentence and nothing starts.
TEST_F(ReleaseAnnouncements, ThePageCommandAnswersACallWindowWithItsSentence) {
  const CommandEntry* entry = find_command("subscribe_update_events");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->mode, CommandMode::Sync);
  std::optional<std::pair<bool, std::string>> answer;
  platform::CommandRequest request;
  request.command = "subscribe_update_events";
  request.body = platform::InvokeBody{Json::object()};
  request.webview_label = kCall;
  request.app = &app();
  request.reply = platform::ReplyHandle(
      [&answer](bool ok, std::string json_text) { answer.emplace(ok, std::move(json_text)); });
  entry->run(std::move(request));
  ASSERT_TRUE(answer);
  EXPECT_EQ(
      *answer,
      std::pair(false, std::string(R"("Update subscriptions are managed by the main window.")")));
  EXPECT_FALSE(subscription().task.lock()->has_value());
}

TEST_F(ReleaseAnnouncements, ABrokenSlotLockHasItsSentence) {
  subscription().task.mark_broken();
  auto refused = subscribe();
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error_text(), "Update subscription unavailable.");
  EXPECT_FALSE(subscription().task.lock()->has_value());
}

TEST(ReleaseAnnouncementStream, IsTheUpdateServiceOriginOverWss) {
  EXPECT_EQ(release_announcement_stream().url, "wss://updates.teamloft.example/updates/events");
  std::vector<long> delays;
  for (auto delay = kFirstReconnectDelay; delays.size() < 9; delay = next_reconnect_delay(delay)) {
    delays.push_back(delay.count());
  }
  EXPECT_EQ(delays, (std::vector<long>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
}

}  // namespace
}  // namespace teamloft::updates
