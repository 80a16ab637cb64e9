// The presence heartbeat on the virtual clock against the fake collaboration service: when it
// reports, what it sends, and how it retries. Each test runs as a task that sleeps to chosen
// virtual instants and looks at what the service has received by then.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/fake/fake_idle_time.h"
#include "platform/system/fake/fake_session_monitor.h"
#include "platform/webview/headless/headless_app.h"
#include "src/collaboration/collaboration.h"
#include "src/session_lock/session_presence.h"
#include "tests/fixtures/fake_service.h"
#include "tests/fixtures/run_task.h"

namespace teamloft {
namespace {

using namespace std::chrono_literals;
using platform::FakeSessionMonitor;
using platform::SessionEvent;
using platform::SessionLock;
using platform::Task;
using teamloft::testing::FakeRoute;
using teamloft::testing::FakeScheme;
using teamloft::testing::FakeService;
using teamloft::testing::run_task;

const std::string kClientId = "3b241101-e2bb-4255-8caf-4136c566a962";
const std::string kOrg = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kPath = "/me/session-lock";

FakeRoute accepted() {
  return FakeRoute{204, {}, "", 0ms, 0ms};
}
FakeRoute refused() {
  return FakeRoute{503, {{"Content-Type", "application/json"}}, R"({"error":"busy"})", 0ms, 0ms};
}

class Heartbeat : public ::testing::Test {
 protected:
  Heartbeat() {
    // Plain HTTP on loopback: the fake answers in well under the clock's settling pause.
    service_.set_route("POST", kPath, accepted());
    auto& app = *shell_.app;
    EXPECT_TRUE(app.manage(state_));
    EXPECT_TRUE(app.manage(std::make_shared<Presence>(kClientId)));
    EXPECT_TRUE(shell_.open("main"));
    app.add_listener("main", std::string(kSessionLockChanged), 1);
    sign_in(kOrg);
  }

  void sign_in(std::optional<std::string> organization) {
    state_->lock()->current_session =
        collaboration::Session{service_.base_url(), "tok-9", std::move(organization)};
  }
  void start() {
    PresenceEnvironment environment;
    environment.monitor = &monitor_;
    start_session_presence(*shell_.app, environment);
  }
  Presence& presence() { return platform::managed_state<Presence>(*shell_.app); }

  // The `locked` member of every report the service has received, in order.
  std::vector<bool> reports() {
    std::vector<bool> sent;
    for (const auto& request : service_.requests()) {
      EXPECT_EQ(request.method, "POST");
      EXPECT_EQ(request.target, kPath);
      EXPECT_EQ(request.header("Authorization"), "Bearer tok-9");
      const auto body = platform::parse_json(request.body);
      EXPECT_TRUE(body && body->size() == 2 && (*body)["clientId"] == kClientId);
      sent.push_back(body && (*body)["locked"].is_boolean() && (*body)["locked"].get<bool>());
    }
    return sent;
  }
  // Sleeps until `instant` of virtual time since the test began.
  Task<void> until(platform::Clock::duration instant) {
    co_await platform::sleep_until(begin_ + instant);
  }
  void session(SessionEvent event) { handle_session_event(*shell_.app, event); }

  // The clock first and the shell last: the heartbeat stops with the shell's states, before the
  // service, the monitor and the clock it uses go.
  platform::VirtualClockScope clock_;
  platform::Clock::time_point begin_ = platform::monotonic_now();
  FakeService service_{FakeScheme::http};
  FakeSessionMonitor monitor_;
  std::shared_ptr<collaboration::CollaborationState> state_ =
      std::make_shared<collaboration::CollaborationState>();
  platform::headless::HeadlessApp shell_;
};

TEST_F(Heartbeat, NothingIsSentWhileActiveAndConfirmed) {
  start();
  const auto sent = run_task([&]() -> Task<std::vector<bool>> {
    co_await until(100s);
    EXPECT_TRUE(reports().empty());
    // A resume while awake is still a change: it is reported once, then all is quiet again.
    session(SessionEvent::Resumed);
    co_await until(200s);
    co_return reports();
  });
  EXPECT_EQ(sent, std::vector<bool>{false});
}

TEST_F(Heartbeat, WhileLockedAReportGoesAtOnceAndEvery15Seconds) {
  start();
  const auto sent = run_task([&]() -> Task<std::vector<bool>> {
    session(SessionEvent::Locked);
    co_await until(50s);  // reports at 0, 15, 30 and 45 s
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(presence().confirmed_counter, presence().change_counter);
}

TEST_F(Heartbeat, AnUnlockIsReportedUntilTheServiceAcceptsIt) {
  service_.set_route("POST", kPath, refused());
  start();
  const auto sent = run_task([&]() -> Task<std::vector<bool>> {
    session(SessionEvent::Locked);  // reported at 0 s, refused
    co_await until(1s);
    session(SessionEvent::Unlocked);  // reported at 1, 16 and 31 s, refused
    co_await until(40s);
    EXPECT_NE(presence().confirmed_counter, presence().change_counter);
    service_.set_route("POST", kPath, accepted());  // the report at 46 s is accepted
    co_await until(200s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(presence().confirmed_counter, 2u);
}

TEST_F(Heartbeat, ALockedStartIsReportedAtTheFirstCycle) {
  monitor_.set_lock(SessionLock::Locked);
  start();
  const auto sent = run_task([&]() -> Task<std::vector<std::size_t>> {
    co_await until(14s);
    const std::size_t before = reports().size();
    co_await until(16s);
    co_return std::vector<std::size_t>{before, reports().size()};
  });
  EXPECT_EQ(sent, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(reports(), std::vector<bool>{true});
  EXPECT_EQ(presence().change_counter, 0u);
}

TEST_F(Heartbeat, TwoSuspendsAreOneChange) {
  start();
  const auto sent = run_task([&]() -> Task<std::vector<bool>> {
    session(SessionEvent::Suspending);
    session(SessionEvent::Suspending);
    co_await until(20s);  // reports at 0 and 15 s
    session(SessionEvent::Resumed);
    co_await until(100s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(presence().change_counter, 2u);
}

TEST_F(Heartbeat, NothingIsSentWithoutASelectedOrganization) {
  sign_in(std::nullopt);
  start();
  const auto sent = run_task([&]() -> Task<std::vector<std::size_t>> {
    session(SessionEvent::Locked);
    co_await until(100s);
    const std::size_t without = reports().size();
    sign_in(kOrg);  // the next cycle, at 105 s, reports
    co_await until(106s);
    co_return std::vector<std::size_t>{without, reports().size()};
  });
  EXPECT_EQ(sent, (std::vector<std::size_t>{0, 1}));
}

TEST_F(Heartbeat, TheStatusQuestionHurriesAnUnconfirmedAwayReport) {
  service_.set_route("POST", kPath, refused());
  start();
  const platform::Window main(*shell_.app, "main");
  const auto sent = run_task([&]() -> Task<std::vector<std::size_t>> {
    session(SessionEvent::Locked);  // refused at 0 s
    co_await until(5s);
    EXPECT_TRUE(session_presence(main, presence()));  // a report at 5 s
    co_await until(6s);
    const std::size_t hurried = reports().size();
    service_.set_route("POST", kPath, accepted());
    co_await until(21s);                              // the cycle at 20 s is accepted
    EXPECT_TRUE(session_presence(main, presence()));  // confirmed: no wake-up
    co_await until(34s);
    co_return std::vector<std::size_t>{hurried, reports().size()};
  });
  EXPECT_EQ(sent, (std::vector<std::size_t>{2, 3}));
}

TEST_F(Heartbeat, WithoutTheWatchTheLockStateIsPolledEachCycle) {
  monitor_.set_watch_reach(FakeSessionMonitor::WatchReach::Nothing);
  start();
  const auto sent = run_task([&]() -> Task<std::vector<bool>> {
    co_await until(1s);
    // Seen at 15 s; the change wakes the heartbeat while it is not waiting, so the report goes
    // twice: in that cycle and in the next, which begins at once.
    monitor_.set_lock(SessionLock::Locked);
    co_await until(20s);
    monitor_.set_lock(SessionLock::Unlocked);  // seen and reported at 30 s, then confirmed
    co_await until(100s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<bool>{true, true, false}));
  shell_.backend->pump();
  std::vector<std::string> heard;
  for (const auto& event : shell_.backend->window("main")->events)
    heard.push_back(event.payload_json);
  EXPECT_EQ(heard, (std::vector<std::string>{"true", "false"}));
}

TEST_F(Heartbeat, IdleSecondsAreZeroForFiveSecondsAfterBecomingActive) {
  platform::FakeIdleTime idle;
  idle.set(std::chrono::milliseconds(42'000));
  const platform::Window main(*shell_.app, "main");
  const auto answers = run_task([&]() -> Task<std::vector<std::uint64_t>> {
    session(SessionEvent::Suspending);
    co_await until(10s);
    session(SessionEvent::Resumed);
    std::vector<std::uint64_t> seen;
    for (std::chrono::milliseconds instant : {10'000ms + 4999ms, 15'000ms, 20'000ms}) {
      co_await until(instant);
      seen.push_back(*idle_seconds_from(main, presence(), idle));
    }
    co_return seen;
  });
  EXPECT_EQ(answers, (std::vector<std::uint64_t>{0, 42, 42}));
}

}  // namespace
}  // namespace teamloft
