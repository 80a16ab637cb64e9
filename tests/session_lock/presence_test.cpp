// Session presence on the in-memory shell with the session and idle-time doubles: the state the
// session notifications leave, the events every window hears, and the two page commands.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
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
using platform::FakeIdleTime;
using platform::FakeSessionMonitor;
using platform::SessionEvent;
using platform::SessionLock;
using teamloft::testing::wait_until;

const std::string kClientId = "3b241101-e2bb-4255-8caf-4136c566a962";
// Label of a second window beside "main": it hears the same presence events, but the page commands
// refuse it.
const std::string kCall = "call-7c9e6679-7425-40de-944b-e07fc1f90ae7";

// Opens the two windows with a listener each and puts the shared Presence among the shell's
// states, but runs no heartbeat and no watch. A test calls start() or install_session_watch()
// first if it needs notifications; the others set the fields of Presence directly.
class PresenceTest : public ::testing::Test {
 protected:
  PresenceTest() {
    auto& app = *shell_.app;
    EXPECT_TRUE(app.manage(std::make_shared<collaboration::CollaborationState>()));
    EXPECT_TRUE(app.manage(std::make_shared<Presence>(kClientId)));
    for (const auto& label : {std::string("main"), kCall}) {
      EXPECT_TRUE(shell_.open(label));
      app.add_listener(label, std::string(kSessionLockChanged), 1);
    }
  }

  platform::App& app() { return *shell_.app; }
  Presence& presence() { return platform::managed_state<Presence>(app()); }
  platform::Window window(const std::string& label) { return platform::Window(app(), label); }

  // Sets only the monitor, so the rest of the environment keeps its defaults. Call it after
  // preparing the monitor, because the lock state is first read as part of starting.
  void start() {
    PresenceEnvironment environment;
    environment.monitor = monitor_;
    start_session_presence(app(), environment);
  }

  // The payloads of "session-lock-changed" that reached the window's page, in order.
  std::vector<std::string> heard(const std::string& label) {
    // Events wait for the main thread, so it is pumped before the window's list is read. The list
    // is never cleared: each call returns everything heard since the window opened.
    shell_.backend->pump();
    std::vector<std::string> payloads;
    for (const auto& event : shell_.backend->window(label)->events) {
      if (event.event == kSessionLockChanged) payloads.push_back(event.payload_json);
    }
    return payloads;
  }

  // Sends a notification through the running watch and lets the main thread handle it.
  void notify(SessionEvent event) {
    // The send succeeds only if a watch is running that follows this kind of event, so a test that
    // forgot start() fails here and not at a later count.
    EXPECT_TRUE(monitor_->send(event));
    shell_.backend->pump();
  }

  // Declared before the shell: the heartbeat and the watch stop with the shell's states.
  std::shared_ptr<FakeSessionMonitor> monitor_ = std::make_shared<FakeSessionMonitor>();
  // Not part of the environment given to start(); tests pass it to idle_seconds_from directly.
  FakeIdleTime idle_;
  platform::headless::HeadlessApp shell_;
};

// A monitor whose reads wait until the test opens their gate, which outlives the monitor.
struct ReadGate {
  // Guards both flags below; each is set once and never cleared.
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false;
  bool open = false;
};

// Shares the gate with the test, so a read that is still blocked can go on using the mutex and the
// condition after the test's own variables are gone.
class GatedMonitor final : public platform::SessionMonitor {
 public:
  explicit GatedMonitor(std::shared_ptr<ReadGate> gate) : gate_(std::move(gate)) {}
  std::optional<SessionLock> read_lock() override {
    std::unique_lock lock(gate_->mutex);
    // Announced before blocking, so the test can tell that a read is really inside the monitor.
    // The wait then gives up the mutex, which lets the test take it to open the gate; the
    // predicate also covers a gate opened before the wait began.
    gate_->entered = true;
    gate_->changed.notify_all();
    gate_->changed.wait(lock, [&] { return gate_->open; });
    return SessionLock::Unlocked;
  }
  std::unique_ptr<platform::SessionWatch> watch(Listener) override { return nullptr; }

 private:
  std::shared_ptr<ReadGate> gate_;
};

// A read stuck in the bus is left behind when the program ends, and it still uses its monitor.
TEST(PresenceRead, AReadLeftBehindKeepsItsMonitor) {
  auto gate = std::make_shared<ReadGate>();
  auto monitor = std::make_shared<GatedMonitor>(gate);
  // Observes the monitor's lifetime without prolonging it.
  const std::weak_ptr<GatedMonitor> kept = monitor;
  {
    platform::headless::HeadlessApp shell;
    ASSERT_TRUE(shell.app->manage(std::make_shared<collaboration::CollaborationState>()));
    ASSERT_TRUE(shell.app->manage(std::make_shared<Presence>(kClientId)));
    ASSERT_TRUE(shell.open("main"));
    PresenceEnvironment environment;
    // Moved, not copied: a strong reference left in the test would keep the monitor alive by
    // itself, and both checks on the weak pointer would lose their meaning.
    environment.monitor = std::move(monitor);
    start_session_presence(*shell.app, std::move(environment));
    std::unique_lock lock(gate->mutex);
    // The shell may go only once the read has entered, otherwise there might be no read to leave
    // behind. The lock is declared after the shell, so it is released before the shell is
    // destroyed.
    ASSERT_TRUE(gate->changed.wait_for(lock, 10s, [&] { return gate->entered; }));
  }
  // The shell is gone and the gate still closed, so the blocked read is what must be holding the
  // monitor.
  EXPECT_FALSE(kept.expired()) << "the read left behind lost its monitor";
  {
    std::lock_guard lock(gate->mutex);
    // Changed under the mutex, so the reader cannot miss it between testing the predicate and
    // going to sleep.
    gate->open = true;
  }
  gate->changed.notify_all();
  // The read returns on another thread, so its reference is dropped some time after the gate
  // opens.
  EXPECT_TRUE(wait_until([&] { return kept.expired(); }, "the monitor let go"));
}

// The first read sets the flag without going through the path for changes: the counter stays at 0,
// no instant is recorded and no window hears anything.
TEST_F(PresenceTest, TheStateAtStartIsRecordedWithoutEventOrCount) {
  monitor_->set_lock(SessionLock::Locked);
  start();
  // Read in the background, recorded when it comes.
  EXPECT_TRUE(wait_until([&] { return presence().locked.load(); }, "the lock recorded"));
  EXPECT_FALSE(presence().sleeping);
  EXPECT_EQ(presence().change_counter, 0u);
  EXPECT_FALSE(*presence().active_since.lock());
  EXPECT_TRUE(heard("main").empty());
}

TEST_F(PresenceTest, AnUnknownStateAtStartChangesNothing) {
  monitor_->set_lock(std::nullopt);
  // Preset to true, because with the default a read wrongly taken as unlocked would leave no
  // trace.
  presence().locked = true;
  start();
  EXPECT_TRUE(wait_until([&] { return monitor_->read_count() == 1; }, "the first read"));
  EXPECT_TRUE(presence().locked);
}

TEST_F(PresenceTest, EachChangeIsToldToEveryWindowAndCountedOnce) {
  start();
  // Repeated notifications of the same state publish once; every resume publishes.
  struct Step {
    SessionEvent event;
    std::uint64_t count;
    std::vector<std::string> heard;
  };
  // The payload is "true" while the session is locked or asleep. The first resume therefore still
  // says "true", since the lock remains, and only the unlock brings "false". The last two resumes
  // find the session active already, yet each raises the count, from 4 to 5 and then to 6.
  const std::vector<Step> steps = {
      {SessionEvent::Locked, 1, {"true"}},
      {SessionEvent::Locked, 1, {"true"}},
      {SessionEvent::Suspending, 2, {"true", "true"}},
      {SessionEvent::Suspending, 2, {"true", "true"}},
      {SessionEvent::Resumed, 3, {"true", "true", "true"}},
      {SessionEvent::Unlocked, 4, {"true", "true", "true", "false"}},
      {SessionEvent::Unlocked, 4, {"true", "true", "true", "false"}},
      {SessionEvent::Resumed, 5, {"true", "true", "true", "false", "false"}},
      {SessionEvent::Resumed, 6, {"true", "true", "true", "false", "false", "false"}},
  };
  // The steps share one Presence, so their order matters: each starts from the state the previous
  // one left.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    notify(steps[i].event);
    EXPECT_EQ(presence().change_counter, steps[i].count) << "step " << i;
    EXPECT_EQ(heard("main"), steps[i].heard) << "step " << i;
    EXPECT_EQ(heard(kCall), steps[i].heard) << "step " << i;
  }
  EXPECT_FALSE(presence().locked);
  EXPECT_FALSE(presence().sleeping);
}

TEST_F(PresenceTest, OnlyBecomingActiveRecordsTheInstant) {
  start();
  notify(SessionEvent::Locked);
  EXPECT_FALSE(*presence().active_since.lock());
  EXPECT_FALSE(became_active_recently(presence()));
  notify(SessionEvent::Unlocked);
  EXPECT_TRUE(*presence().active_since.lock());
  EXPECT_TRUE(became_active_recently(presence()));
}

TEST_F(PresenceTest, ABrokenInstantLockCountsAsNoRecentActivity) {
  start();
  // Only the recorded instant depends on this lock. The count and the events still go through,
  // while the unlock, which otherwise counts as recent activity, no longer does.
  presence().active_since.mark_broken();
  notify(SessionEvent::Locked);
  notify(SessionEvent::Unlocked);
  EXPECT_EQ(presence().change_counter, 2u);
  EXPECT_EQ(heard("main"), (std::vector<std::string>{"true", "false"}));
  EXPECT_FALSE(became_active_recently(presence()));
}

TEST_F(PresenceTest, AWakeUpGivenWhileNobodyWaitsIsKept) {
  // Separate from the shell's own Presence, so no heartbeat can wait on it and use up the wake-up
  // before it is checked.
  Presence fresh(kClientId);
  publish_presence_change(app(), fresh);
  EXPECT_TRUE(fresh.wake.has_stored_wakeup());
  EXPECT_EQ(fresh.change_counter, 1u);
}

TEST_F(PresenceTest, AWatchWithoutTheSessionStillSeesSuspendAndResume) {
  monitor_->set_watch_reach(FakeSessionMonitor::WatchReach::PowerOnly);
  // False here means that locking is not followed, not that nothing is watched: the suspend below
  // still arrives.
  EXPECT_FALSE(install_session_watch(app(), *monitor_));
  EXPECT_FALSE(monitor_->send(SessionEvent::Locked));
  notify(SessionEvent::Suspending);
  EXPECT_EQ(heard("main"), std::vector<std::string>{"true"});
}

TEST_F(PresenceTest, TheWatchNeedsTheMainWindowAndEndsWithIt) {
  EXPECT_TRUE(install_session_watch(app(), *monitor_));
  EXPECT_TRUE(monitor_->watching());
  ASSERT_TRUE(window("main").destroy());
  shell_.backend->pump();
  EXPECT_FALSE(monitor_->watching());
  EXPECT_FALSE(install_session_watch(app(), *monitor_));
  EXPECT_FALSE(monitor_->watching());
}

TEST_F(PresenceTest, NoWatchAtAllIsReportedAsNotInstalled) {
  monitor_->set_watch_reach(FakeSessionMonitor::WatchReach::Nothing);
  EXPECT_FALSE(install_session_watch(app(), *monitor_));
}

TEST_F(PresenceTest, CommandsAnswerOnlyTheWorkspace) {
  // The label must match "main" exactly, including case. Neither "mention-notice" nor "Main" was
  // opened, and both get the same refusal as the open call window.
  for (const auto& label : {kCall, std::string("mention-notice"), std::string("Main")}) {
    auto idle = idle_seconds_from(window(label), presence(), idle_);
    ASSERT_FALSE(idle);
    EXPECT_EQ(idle.error_text(), "Availability is managed by the main window.");
    auto status = session_presence(window(label), presence());
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error_text(), "Availability is managed by the main window.");
  }
}

TEST_F(PresenceTest, IdleSecondsAreWholeSecondsSinceTheLastInput) {
  // Fractions are cut off, not rounded: 90'999 ms gives 90. Sixty days are 5'184'000'000 ms, more
  // than 32 bits can hold, so the last case fails if the milliseconds pass through a 32-bit count.
  const std::vector<std::pair<std::chrono::milliseconds, std::uint64_t>> cases = {
      {0ms, 0}, {999ms, 0}, {1000ms, 1}, {90'999ms, 90}, {std::chrono::hours(24 * 60), 5'184'000}};
  for (const auto& [idle, seconds] : cases) {
    idle_.set(idle);
    auto answer = idle_seconds_from(window("main"), presence(), idle_);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, seconds) << idle.count() << " ms";
  }
}

TEST_F(PresenceTest, IdleSecondsAreZeroRightAfterTheSessionBecameActive) {
  start();
  idle_.set(std::chrono::milliseconds(600'000));
  notify(SessionEvent::Locked);
  // Locking is not activity, so the real idle time of 600 s is still given.
  EXPECT_EQ(*idle_seconds_from(window("main"), presence(), idle_), 600u);
  notify(SessionEvent::Unlocked);
  EXPECT_EQ(*idle_seconds_from(window("main"), presence(), idle_), 0u);
  // Recent activity answers before the system is asked at all.
  idle_.set(platform::error("no display"));
  // An answer of 0 in spite of the error shows that the idle time was not consulted. This holds
  // only for the five seconds after the unlock.
  EXPECT_EQ(*idle_seconds_from(window("main"), presence(), idle_), 0u);
}

TEST_F(PresenceTest, IdleDetectionFailureHasItsSentence) {
  // The system's own text must not reach the page, which gets one fixed sentence whatever the
  // cause.
  idle_.set(platform::error("no X display to ask for the idle time"));
  auto answer = idle_seconds_from(window("main"), presence(), idle_);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error_text(), "Windows idle detection is unavailable.");
}

TEST_F(PresenceTest, StatusReportsTheTwoFlagsApartInRecordOrder) {
  presence().locked = true;
  auto status = session_presence(window("main"), presence());
  ASSERT_TRUE(status);
  // Compared as text, so the order of the keys and the absence of further ones are checked too.
  EXPECT_EQ(platform::write_json(status->to_record()),
            R"({"clientId":")" + kClientId + R"(","locked":true,"sleeping":false})");
  presence().locked = false;
  presence().sleeping = true;
  EXPECT_EQ(platform::write_json(session_presence(window("main"), presence())->to_record()),
            R"({"clientId":")" + kClientId + R"(","locked":false,"sleeping":true})");
}

TEST_F(PresenceTest, StatusHurriesOnlyAnUnconfirmedAwayReport) {
  struct Case {
    bool locked;
    std::uint64_t changes;
    std::uint64_t confirmed;
    bool wakes;
  };
  // A wake-up needs an away session and a confirmed count that differs from the change count. The
  // first case has the confirmed count above the changes, 1 against the maximum, so testing for
  // "less than" would miss it. The last is unconfirmed but active, and is left to the normal
  // cycle.
  const std::vector<Case> cases = {
      {true, 1, std::numeric_limits<std::uint64_t>::max(), true},
      {true, 3, 2, true},
      {true, 3, 3, false},
      {false, 3, 2, false},
  };
  for (const auto& c : cases) {
    // New for each case, since a wake-up stored by one would still be there for the next.
    Presence fresh(kClientId);
    fresh.locked = c.locked;
    fresh.change_counter = c.changes;
    fresh.confirmed_counter = c.confirmed;
    ASSERT_TRUE(session_presence(window("main"), fresh));
    EXPECT_EQ(fresh.wake.has_stored_wakeup(), c.wakes)
        << c.locked << " " << c.changes << " " << c.confirmed;
  }
}

}  // namespace
}  // namespace teamloft
