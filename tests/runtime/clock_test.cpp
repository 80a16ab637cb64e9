// The runtime's clock: sleeps and deadlines on the steady clock, and on the virtual clock that
// tests install so that long waits pass at once and in order.
#include "platform/runtime/clock.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>

#include "platform/runtime/internal.h"
#include "platform/runtime/runtime.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::run_task;
using teamloft::testing::run_task_on_virtual_time;

// What happened, with the virtual time it happened at.
class Timeline {
 public:
  explicit Timeline(const VirtualClockScope& clock) : clock_(clock) {}
  void note(std::string what) {
    std::lock_guard lock(mutex_);
    // Dividing by 1ms gives a whole count of milliseconds, cut off rather than rounded, so an
    // elapsed 20 s reads "20000 ms". The time is read under the lock, together with the append.
    entries_.push_back(what + " at " + std::to_string(clock_.elapsed() / 1ms) + " ms");
  }
  std::vector<std::string> entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }

 private:
  // Held by reference, so the scope has to outlive the timeline; the tests declare the clock first
  // for that reason.
  const VirtualClockScope& clock_;
  // Notes come from tasks and from a plain thread, so both ends lock; mutable lets the const
  // reader do so.
  mutable std::mutex mutex_;
  std::vector<std::string> entries_;
};

TEST(VirtualClock, ALongSleepAndAShortDeadlineEndInOrderAtOnce) {
  // Real time is read straight from the steady clock, since monotonic_now() follows the virtual
  // clock inside the scope.
  const auto real_start = std::chrono::steady_clock::now();
  VirtualClockScope clock;
  Timeline timeline(clock);
  auto poll = spawn_task([&]() -> Task<void> {
    co_await sleep_for(300s);
    timeline.note("poll");
  });
  auto request = spawn_task([&]() -> Task<void> {
    // An answer that never comes, ended by a 20 s deadline.
    OneShot<int> answer;
    const auto executor = co_await asio::this_coro::executor;
    // The callback closes its own copy of the one-shot, which ends the receive on the original:
    // the two share one state. The receive then gives an empty result, noted as "deadline".
    Alarm deadline(executor, monotonic_now() + 20s, [answer]() mutable { answer.close(); });
    const auto got = co_await answer.receive();
    timeline.note(got ? "answer" : "deadline");
    EXPECT_TRUE(deadline.rang());
  });
  // Both tasks use the test's locals by reference, so they are joined before those go. The 60 s is
  // a real-time bound against a hang.
  join_task_blocking(poll, std::chrono::seconds(60));
  join_task_blocking(request, std::chrono::seconds(60));
  EXPECT_EQ(timeline.entries(),
            (std::vector<std::string>{"deadline at 20000 ms", "poll at 300000 ms"}));
  // The two waits overlap: the clock goes to 20 s, then on to 300 s, not to their sum of 320 s.
  EXPECT_EQ(clock.elapsed(), 300s);
  EXPECT_LT(std::chrono::steady_clock::now() - real_start, 1s);
}

TEST(VirtualClock, ABackOffRunsItsStepsAtTheirVirtualTimes) {
  std::vector<Clock::duration> attempts;
  const auto waited = run_task_on_virtual_time([&]() -> Task<Clock::duration> {
    const auto start = monotonic_now();
    const std::array<Clock::duration, 5> steps{1s, 2s, 4s, 8s, 15s};
    for (const auto step : steps) {
      co_await sleep_for(step);
      // Each entry is the running sum of the steps so far: 1, 1+2=3, 3+4=7, 7+8=15, 15+15=30
      // seconds.
      attempts.push_back(monotonic_now() - start);
    }
    co_return monotonic_now() - start;
  });
  EXPECT_EQ(waited, 30s);
  EXPECT_EQ(attempts, (std::vector<Clock::duration>{1s, 3s, 7s, 15s, 30s}));
}

TEST(VirtualClock, TheClockWaitsForBlockingWorkAndBusyTasks) {
  VirtualClockScope clock;
  std::atomic<bool> finished_first{false};
  auto sleeper = spawn_task([&]() -> Task<void> {
    co_await sleep_for(1s);
    // Fails if the clock jumps to the sleeper's 1 s while the worker's job is still running,
    // because the flag is set only after that job has returned.
    EXPECT_TRUE(finished_first);
  });
  auto worker = spawn_task([&]() -> Task<void> {
    // Real time passes while this job runs; the virtual clock must not jump over it.
    co_await run_blocking([] { std::this_thread::sleep_for(100ms); });
    finished_first = true;
  });
  join_task_blocking(worker, std::chrono::seconds(60));
  join_task_blocking(sleeper, std::chrono::seconds(60));
  // The 100 ms the job really took adds nothing to virtual time.
  EXPECT_EQ(clock.elapsed(), 1s);
}

TEST(VirtualClock, AnAbortedSleepEndsAtOnceAndADroppedAlarmNeverRings) {
  VirtualClockScope clock;
  std::atomic<bool> woke{false};
  auto sleeper = spawn_task([&]() -> Task<void> {
    co_await sleep_for(1h);
    woke = true;
  });
  abort_task(sleeper);
  join_task_blocking(sleeper, std::chrono::seconds(60));
  EXPECT_FALSE(woke);

  std::atomic<bool> rang{false};
  auto task = spawn_task([&]() -> Task<void> {
    const auto executor = co_await asio::this_coro::executor;
    {
      Alarm dropped(executor, monotonic_now() + 5s, [&] { rang = true; });
    }
    // Sleeps past the 5 s mark, so an alarm that had survived its block would have rung by the
    // time the flag is read.
    co_await sleep_for(10s);
  });
  join_task_blocking(task, std::chrono::seconds(60));
  EXPECT_FALSE(rang);
  // Only the 10 s sleep moved the clock; the aborted hour left nothing behind to advance to.
  EXPECT_EQ(clock.elapsed(), 10s);
}

TEST(VirtualClock, AThreadOfItsOwnSleepsOnItBesideTheTasks) {
  const auto real_start = std::chrono::steady_clock::now();
  VirtualClockScope clock;
  Timeline timeline(clock);
  std::thread paced([&] {
    // Three sleeps in a row end at 3 h, or 10800000 ms. The task's 90 min, 5400000 ms, falls
    // within the second of them, so its note comes first.
    for (int i = 0; i < 3; ++i) sleep_thread(1h);
    timeline.note("thread");
  });
  auto task = spawn_task([&]() -> Task<void> {
    co_await sleep_for(90min);
    timeline.note("task");
  });
  paced.join();
  join_task_blocking(task, std::chrono::seconds(60));
  EXPECT_EQ(timeline.entries(),
            (std::vector<std::string>{"task at 5400000 ms", "thread at 10800000 ms"}));
  EXPECT_LT(std::chrono::steady_clock::now() - real_start, 5s);
}

TEST(VirtualClock, APassedDeadlineCompletesWithoutMovingTheClock) {
  VirtualClockScope clock;
  run_task([]() -> Task<int> {
    co_await sleep_until(monotonic_now() - 1s);
    co_await sleep_for(0s);
    co_return 0;
  });
  EXPECT_EQ(clock.elapsed(), 0s);
}

TEST(SteadyClock, SleepsAndAlarmsUseTheRealClockWithoutAScope) {
  std::atomic<bool> rang{false};
  const auto start = monotonic_now();
  run_task([&]() -> Task<int> {
    const auto executor = co_await asio::this_coro::executor;
    Alarm alarm(executor, monotonic_now() + 10ms, [&] { rang = true; });
    // The alarm lives in this coroutine's frame, so the task has to stay past the 10 ms mark for
    // it to ring before it is destroyed.
    co_await sleep_for(30ms);
    co_return 0;
  });
  EXPECT_TRUE(rang);
  // Only a lower bound is checked: a real sleep may overrun by any amount on a busy machine.
  EXPECT_GE(monotonic_now() - start, 30ms);
  const auto before_sleep = monotonic_now();
  sleep_thread(20ms);
  EXPECT_GE(monotonic_now() - before_sleep, 20ms);
}

// Alarms on an executor outside the runtime, such as a fake server's own context, which may be
// gone together with its alarms.
class AlarmOnAContextOfItsOwn : public ::testing::Test {
 protected:
  // Lets the runtime deliver what it has on its way, then runs whatever reached the context here.
  std::size_t delivered() {
    (void)teamloft::testing::wait_until([] { return detail::activity_count() == 0; },
                                        "the runtime's deliveries to the context");
    // Runs the handlers that are ready, without blocking, and returns their number; zero means
    // that nothing was handed to the context.
    return context_.poll();
  }

  asio::io_context context_;
  // A plain bool is enough: the context runs only when the test's own thread polls or runs it.
  bool rang_ = false;
};

TEST_F(AlarmOnAContextOfItsOwn, RingsOnThatContext) {
  // Without the guard a context that has no work yet would make run_one_for return 0 at once
  // instead of waiting for the alarm.
  const auto waiting = asio::make_work_guard(context_);
  Alarm alarm(context_.get_executor(), monotonic_now() + 10ms, [this] { rang_ = true; });
  ASSERT_EQ(context_.run_one_for(10s), 1u);
  EXPECT_TRUE(rang_);
  EXPECT_TRUE(alarm.rang());
}

TEST_F(AlarmOnAContextOfItsOwn, OneThatNeverRangNeverReachesTheContext) {
  const auto ring = [this] { rang_ = true; };
  { Alarm dropped(context_.get_executor(), monotonic_now() + 1h, ring); }
  {
    VirtualClockScope clock;
    Alarm dropped(context_.get_executor(), monotonic_now() + 1h, ring);
  }
  {
    // Declared before the clock and so destroyed after it, but filled in only once the scope
    // exists, so that its hour is counted on virtual time.
    std::optional<Alarm> outliving;
    VirtualClockScope clock;
    outliving.emplace(context_.get_executor(), monotonic_now() + 1h, ring);
    // The clock's scope ends first: it ends the alarm's wait while the alarm is still there.
  }
  EXPECT_EQ(delivered(), 0u);
  EXPECT_FALSE(rang_);
}

}  // namespace
}  // namespace platform
