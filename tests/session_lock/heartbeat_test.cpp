// The presence heartbeat on the virtual clock: when it reports and how it retries. Each test runs
// as a task that sleeps to chosen virtual instants; the reports go to a double on the runtime,
// which notes the virtual instant of each. What goes on the wire is tested against the fake
// service in service_report_test.cpp.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/fake/fake_idle_time.h"
#include "platform/system/fake/fake_session_monitor.h"
#include "platform/webview/headless/headless_app.h"
#include "src/collaboration/collaboration.h"
#include "src/session_lock/session_presence.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace teamloft {
namespace {

using namespace std::chrono_literals;
using platform::FakeSessionMonitor;
using platform::SessionEvent;
using platform::SessionLock;
using platform::Task;
using teamloft::testing::run_task;

const std::string kClientId = "3b241101-e2bb-4255-8caf-4136c566a962";
const std::string kOrg = "0f8fad5b-d9cb-469f-a165-70867728950e";

struct Report {
  std::chrono::milliseconds at;  // virtual time since the test began
  bool locked;
  friend bool operator==(const Report&, const Report&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Report& report) {
    return out << report.at.count() << "ms:" << (report.locked ? "locked" : "active");
  }
};

// The service as the heartbeat sees it: notes every report and accepts it or not.
struct ServiceDouble {
  std::mutex mutex;
  std::vector<Report> reports;
  std::atomic<bool> accepting{true};
  platform::Clock::time_point begin;

  PresenceSender sender() {
    return [this](collaboration::Session session, std::string body) -> Task<bool> {
      EXPECT_EQ(session.token, "tok-9");
      const auto value = platform::parse_json(body);
      EXPECT_TRUE(value && value->size() == 2 && (*value)["clientId"] == kClientId) << body;
      std::lock_guard lock(mutex);
      reports.push_back(Report{
          std::chrono::duration_cast<std::chrono::milliseconds>(platform::monotonic_now() - begin),
          value && (*value)["locked"] == true});
      co_return accepting.load();
    };
  }
  std::vector<Report> received() {
    std::lock_guard lock(mutex);
    return reports;
  }
};

// What the poll reports in `lock_and_unlock_without_the_watch`: its change wakes the heartbeat
// while it is not waiting, so the cycle after it begins at once and reports again.
const std::vector<Report> kPolledReports = {{15s, true}, {15s, true}, {30s, false}};

class Heartbeat : public ::testing::Test {
 protected:
  Heartbeat() {
    service_.begin = begin_;
    auto& app = *shell_.app;
    EXPECT_TRUE(app.manage(state_));
    EXPECT_TRUE(app.manage(std::make_shared<Presence>(kClientId)));
    EXPECT_TRUE(shell_.open("main"));
    app.add_listener("main", std::string(kSessionLockChanged), 1);
    sign_in(kOrg);
  }

  void sign_in(std::optional<std::string> organization) {
    state_->lock()->current_session =
        collaboration::Session{"https://teamloft.example", "tok-9", std::move(organization)};
  }
  void start() {
    PresenceEnvironment environment;
    environment.monitor = monitor_;
    environment.send = service_.sender();
    start_session_presence(*shell_.app, environment);
  }
  Presence& presence() { return platform::managed_state<Presence>(*shell_.app); }
  void session(SessionEvent event) { handle_session_event(*shell_.app, event); }
  // Sleeps until `instant` of virtual time since the test began.
  Task<void> until(platform::Clock::duration instant) {
    co_await platform::sleep_until(begin_ + instant);
  }
  std::vector<Report> reports() { return service_.received(); }

  // Without a watch, the session locks at 1 s and unlocks at 20 s; the reports until 100 s.
  std::vector<Report> lock_and_unlock_without_the_watch() {
    monitor_->set_watch_reach(FakeSessionMonitor::WatchReach::Nothing);
    start();
    return run_task([&]() -> Task<std::vector<Report>> {
      co_await until(1s);
      monitor_->set_lock(SessionLock::Locked);
      co_await until(20s);
      monitor_->set_lock(SessionLock::Unlocked);
      co_await until(100s);
      co_return reports();
    });
  }

  // The clock first and the shell last: the heartbeat stops with the shell's states, before the
  // double, the monitor and the clock it uses go.
  platform::VirtualClockScope clock_;
  platform::Clock::time_point begin_ = platform::monotonic_now();
  ServiceDouble service_;
  std::shared_ptr<FakeSessionMonitor> monitor_ = std::make_shared<FakeSessionMonitor>();
  std::shared_ptr<collaboration::CollaborationState> state_ =
      std::make_shared<collaboration::CollaborationState>();
  platform::headless::HeadlessApp shell_;
};

TEST_F(Heartbeat, NothingIsSentWhileActiveAndConfirmed) {
  start();
  const auto sent = run_task([&]() -> Task<std::vector<Report>> {
    co_await until(100s);
    EXPECT_TRUE(reports().empty());
    // A resume while awake is still a change: it is reported once, then all is quiet again.
    session(SessionEvent::Resumed);
    co_await until(200s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<Report>{{100s, false}}));
}

TEST_F(Heartbeat, WhileLockedAReportGoesAtOnceAndEvery15Seconds) {
  start();
  const auto sent = run_task([&]() -> Task<std::vector<Report>> {
    session(SessionEvent::Locked);
    co_await until(50s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<Report>{{0s, true}, {15s, true}, {30s, true}, {45s, true}}));
  EXPECT_EQ(presence().confirmed_counter, presence().change_counter);
}

TEST_F(Heartbeat, AnUnlockIsReportedUntilTheServiceAcceptsIt) {
  service_.accepting = false;
  start();
  const auto sent = run_task([&]() -> Task<std::vector<Report>> {
    session(SessionEvent::Locked);
    co_await until(1s);
    session(SessionEvent::Unlocked);
    co_await until(40s);
    EXPECT_NE(presence().confirmed_counter, presence().change_counter);
    service_.accepting = true;
    co_await until(200s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<Report>{
                      {0s, true}, {1s, false}, {16s, false}, {31s, false}, {46s, false}}));
  EXPECT_EQ(presence().confirmed_counter, 2u);
}

TEST_F(Heartbeat, ALockThatComesFirstTurnsTheRetriesBackToLocked) {
  service_.accepting = false;
  start();
  const auto sent = run_task([&]() -> Task<std::vector<Report>> {
    session(SessionEvent::Locked);
    co_await until(1s);
    session(SessionEvent::Unlocked);
    co_await until(20s);
    session(SessionEvent::Locked);
    co_await until(40s);
    co_return reports();
  });
  EXPECT_EQ(sent,
            (std::vector<Report>{{0s, true}, {1s, false}, {16s, false}, {20s, true}, {35s, true}}));
}

TEST_F(Heartbeat, ALockedStartIsReportedAtTheFirstCycle) {
  monitor_->set_lock(SessionLock::Locked);
  start();
  const auto sent = run_task([&]() -> Task<std::vector<Report>> {
    co_await until(20s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<Report>{{15s, true}}));
  EXPECT_EQ(presence().change_counter, 0u);
}

TEST_F(Heartbeat, TwoSuspendsAreOneChange) {
  start();
  const auto sent = run_task([&]() -> Task<std::vector<Report>> {
    session(SessionEvent::Suspending);
    session(SessionEvent::Suspending);
    co_await until(20s);
    session(SessionEvent::Resumed);
    co_await until(100s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<Report>{{0s, true}, {15s, true}, {20s, false}}));
  EXPECT_EQ(presence().change_counter, 2u);
}

TEST_F(Heartbeat, NothingIsSentWithoutASelectedOrganization) {
  sign_in(std::nullopt);
  start();
  const auto sent = run_task([&]() -> Task<std::vector<Report>> {
    session(SessionEvent::Locked);
    co_await until(100s);
    EXPECT_TRUE(reports().empty());
    sign_in(kOrg);
    co_await until(106s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<Report>{{105s, true}}));
}

TEST_F(Heartbeat, TheStatusQuestionHurriesAnUnconfirmedAwayReport) {
  service_.accepting = false;
  start();
  const platform::Window main(*shell_.app, "main");
  const auto sent = run_task([&]() -> Task<std::vector<Report>> {
    session(SessionEvent::Locked);
    co_await until(5s);
    EXPECT_TRUE(session_presence(main, presence()));
    co_await until(6s);
    service_.accepting = true;
    co_await until(21s);
    EXPECT_TRUE(session_presence(main, presence()));  // confirmed: no wake-up
    co_await until(40s);
    co_return reports();
  });
  EXPECT_EQ(sent, (std::vector<Report>{{0s, true}, {5s, true}, {20s, true}, {35s, true}}));
}

TEST_F(Heartbeat, WithoutTheWatchTheLockStateIsPolledEachCycle) {
  EXPECT_EQ(lock_and_unlock_without_the_watch(), kPolledReports);
  shell_.backend->pump();
  std::vector<std::string> heard;
  for (const auto& event : shell_.backend->window("main")->events) {
    heard.push_back(event.payload_json);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"true", "false"}));
}

TEST_F(Heartbeat, ThePollReadsTheLockWhileTheBlockingPoolIsStuck) {
  // Every thread of the blocking pool is held by a job whose waiter is gone, as by calls to a
  // peer that never answers.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto stuck = std::make_shared<std::atomic<int>>(0);
  std::vector<platform::OwnedTask> waiters;
  for (int i = 0; i < 4; ++i) {
    waiters.push_back(platform::spawn_task([released, stuck]() -> Task<void> {
      co_await platform::run_blocking([released, stuck] {
        stuck->fetch_add(1);
        released.wait();
      });
    }));
  }
  ASSERT_TRUE(teamloft::testing::wait_until([&] { return stuck->load() == 4; },
                                            "every thread of the pool held"));
  for (auto& waiter : waiters) platform::abort_task(waiter);
  for (auto& waiter : waiters) EXPECT_TRUE(platform::join_task_blocking(waiter, 5s));

  const auto sent = lock_and_unlock_without_the_watch();
  release.set_value();
  EXPECT_EQ(sent, kPolledReports);
}

TEST_F(Heartbeat, AWatchThatLostTheBusIsReplacedByThePollUntilItIsBack) {
  start();
  const auto sent = run_task([&]() -> Task<std::vector<Report>> {
    co_await until(1s);
    // The system bus goes away: the watch says so, and a lock meanwhile is seen by the poll.
    session(SessionEvent::WatchLost);
    co_await until(2s);
    monitor_->set_lock(SessionLock::Locked);
    co_await until(20s);
    // The watch is back: the poll stops, so the lock state it would read changes nothing.
    session(SessionEvent::WatchFollows);
    monitor_->set_lock(SessionLock::Unlocked);
    co_await until(50s);
    co_return reports();
  });
  // As without a watch, the poll's change wakes the heartbeat for a second report at once.
  EXPECT_EQ(sent, (std::vector<Report>{{15s, true}, {15s, true}, {30s, true}, {45s, true}}));
  EXPECT_TRUE(presence().locked);
  EXPECT_EQ(monitor_->read_count(), 3) << "the start, and the two cycles at 15 s";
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
    for (std::chrono::milliseconds instant : {14'999ms, 15'000ms, 20'000ms}) {
      co_await until(instant);
      seen.push_back(*idle_seconds_from(main, presence(), idle));
    }
    co_return seen;
  });
  EXPECT_EQ(answers, (std::vector<std::uint64_t>{0, 42, 42}));
}

}  // namespace
}  // namespace teamloft
