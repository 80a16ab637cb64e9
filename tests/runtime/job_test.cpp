// Work run elsewhere (the blocking pool, a lane): a task aborted while it waits ends at its wait,
// the job runs to its end where it is, and nothing is thrown outside the task.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/peer_lane.h"
#include "platform/runtime/runtime.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::wait_until;

constexpr auto kJoinBound = std::chrono::milliseconds(60s);

// A job that stays in its call until the test lets it go, and says when it has begun: by then
// its waiter has handed it over and waits.
struct Gate {
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  std::shared_ptr<std::atomic<bool>> entered = std::make_shared<std::atomic<bool>>(false);

  std::function<void()> job() const {
    return [opened = opened, entered = entered] {
      entered->store(true);
      opened.wait();
    };
  }
  bool wait_entered(const char* where) const {
    return wait_until([this] { return entered->load(); }, std::string("the job begun: ") + where);
  }
};

TEST(RunOn, AbortingTheWaiterEndsItAtItsWaitWhileTheJobStillRuns) {
  PeerLane lane("job-test", 1);
  struct Case {
    const char* where;
    std::function<Task<void>(std::function<void()>)> wait;
  };
  const std::vector<Case> cases = {
      {"blocking pool",
       [](std::function<void()> job) -> Task<void> { co_await run_blocking(std::move(job)); }},
      {"lane",
       [&lane](std::function<void()> job) -> Task<void> { co_await lane.call(std::move(job)); }},
  };
  for (const auto& c : cases) {
    Gate gate;
    std::atomic<bool> resumed{false};
    auto task = spawn_task([&]() -> Task<void> {
      co_await c.wait(gate.job());
      resumed = true;
    });
    EXPECT_TRUE(gate.wait_entered(c.where));
    abort_task(task);
    // The job is still in its call; the task has ended all the same.
    EXPECT_TRUE(join_task_blocking(task, 5s)) << c.where;
    EXPECT_FALSE(resumed) << c.where;
    gate.open.set_value();
  }
  // The lane goes on once its abandoned call ends.
  std::promise<std::optional<int>> answer;
  auto next =
      spawn_task([&]() -> Task<void> { answer.set_value(co_await lane.call([] { return 7; })); });
  EXPECT_EQ(answer.get_future().get(), 7);
  EXPECT_TRUE(join_task_blocking(next, kJoinBound));
}

TEST(RunOn, AJobWhoseWaiterWasAbortedDoesNotHoldTheVirtualClock) {
  VirtualClockScope clock;
  Gate gate;
  auto waiter = spawn_task([job = gate.job()]() -> Task<void> { co_await run_blocking(job); });
  EXPECT_TRUE(gate.wait_entered("blocking pool"));
  abort_task(waiter);
  ASSERT_TRUE(join_task_blocking(waiter, 5s));
  // The job still runs, but delivers to nobody: the clock moves on.
  auto sleeper = spawn_task([]() -> Task<void> { co_await sleep_for(1h); });
  EXPECT_TRUE(join_task_blocking(sleeper, 10s));
  EXPECT_EQ(clock.elapsed(), 1h);
  gate.open.set_value();
}

// A wait with a deadline ends with the first of the job and the deadline: the job's value when
// it comes first, nothing when the deadline does, while the job is abandoned where it runs and
// ends there by itself. On the real clock: a job that runs holds the virtual clock still.
TEST(RunOnUntil, TheFirstOfTheJobAndTheDeadlineEndsTheWait) {
  struct Case {
    const char* first;
    Clock::duration deadline_in;
    bool job_waits;
    std::optional<int> outcome;
  };
  const std::vector<Case> cases = {
      {"the job", 1h, false, 7},
      {"the deadline", 50ms, true, std::nullopt},
  };
  for (const auto& c : cases) {
    Gate gate;
    auto ran = std::make_shared<std::atomic<bool>>(false);
    const auto outcome = teamloft::testing::run_task([&]() -> Task<std::optional<int>> {
      co_return co_await run_on_until(blocking_pool().get_executor(),
                                      monotonic_now() + c.deadline_in,
                                      [opened = gate.opened, ran, waits = c.job_waits] {
                                        if (waits) opened.wait();
                                        ran->store(true);
                                        return 7;
                                      });
    });
    EXPECT_EQ(outcome, c.outcome) << c.first;
    EXPECT_EQ(ran->load(), !c.job_waits) << c.first;
    gate.open.set_value();
    EXPECT_TRUE(wait_until([&] { return ran->load(); }, "the job let through")) << c.first;
  }
  EXPECT_TRUE(wait_until([] { return detail::activity_count() == 0; }, "no activity left"));
}

// Thousands of tasks, each aborted at a random moment of its wait for a short job: before the
// job, while it runs, as it hands back. Every one ends, every job runs once to its end, the
// activity count returns to zero and the pool still answers.
TEST(RunOn, TasksAbortedAtRandomMomentsOfTheirWaitEndQuietly) {
  constexpr int kRounds = 3000;
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> job_micros(0, 200);
  std::uniform_int_distribution<int> abort_micros(0, 300);
  auto ran = std::make_shared<std::atomic<int>>(0);
  std::atomic<int> resumed{0};
  std::vector<OwnedTask> tasks;
  for (int round = 0; round < kRounds; ++round) {
    const auto busy = std::chrono::microseconds(job_micros(random));
    auto task = spawn_task([ran, busy, &resumed]() -> Task<void> {
      const int value = co_await run_blocking([ran, busy] {
        std::this_thread::sleep_for(busy);
        ran->fetch_add(1);
        return 1;
      });
      resumed.fetch_add(value);
    });
    std::this_thread::sleep_for(std::chrono::microseconds(abort_micros(random)));
    abort_task(task);
    tasks.push_back(std::move(task));
    if (tasks.size() == 16) {
      for (auto& one : tasks) ASSERT_TRUE(join_task_blocking(one, kJoinBound));
      tasks.clear();
    }
  }
  for (auto& one : tasks) ASSERT_TRUE(join_task_blocking(one, kJoinBound));
  EXPECT_TRUE(wait_until([&] { return ran->load() == kRounds; }, "every job run")) << ran->load();
  EXPECT_TRUE(wait_until([] { return detail::activity_count() == 0; }, "no activity left"));
  EXPECT_LE(resumed.load(), kRounds);
  std::promise<int> answer;
  auto last = spawn_task(
      [&]() -> Task<void> { answer.set_value(co_await run_blocking([] { return 42; })); });
  EXPECT_EQ(answer.get_future().get(), 42);
  EXPECT_TRUE(join_task_blocking(last, kJoinBound));
}

}  // namespace
}  // namespace platform
