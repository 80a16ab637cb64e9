// The line of the session's steps: turns come in the order places were taken, one at a time, and
// a place let go or a waiter aborted before its turn leaves the line without holding it up.
#include "src/collaboration/session_steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace teamloft::collaboration {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::wait_until;

class Line : public ::testing::Test {
 protected:
  // A step that records its name once its turn comes, and holds the turn until `release`.
  platform::OwnedTask step(SessionSteps::Place place, std::string name,
                           std::shared_ptr<platform::OneShot<bool>> release) {
    return platform::spawn_task(
        [this, place = std::move(place), name, release]() mutable -> platform::Task<void> {
          const auto turn = co_await SessionSteps::take_turn(std::move(place));
          record(name);
          if (release) (void)co_await release->receive();
        });
  }
  void record(const std::string& name) {
    std::lock_guard lock(mutex_);
    order_.push_back(name);
  }
  std::vector<std::string> order() {
    std::lock_guard lock(mutex_);
    return order_;
  }
  // Returns once every task has run as far as it can and waits: the virtual clock moves only
  // then, so a sleep on it ends only after every step that could run has run.
  static void until_every_task_waits() {
    platform::VirtualClockScope clock;
    (void)teamloft::testing::run_task([]() -> platform::Task<bool> {
      co_await platform::sleep_for(1s);
      co_return true;
    });
  }

  SessionSteps steps_;
  std::mutex mutex_;
  std::vector<std::string> order_;
};

TEST_F(Line, TurnsComeOneAtATimeInTheOrderPlacesWereTaken) {
  auto hold = std::make_shared<platform::OneShot<bool>>();
  auto first = step(steps_.line_up(), "first", hold);
  ASSERT_TRUE(wait_until([&] { return order().size() == 1; }, "the first step's turn"));
  std::vector<platform::OwnedTask> rest;
  for (const char* name : {"second", "third", "fourth"}) {
    rest.push_back(step(steps_.line_up(), name, nullptr));
  }
  until_every_task_waits();
  EXPECT_EQ(order(), std::vector<std::string>{"first"});
  EXPECT_EQ(steps_.places_waiting(), 3u);
  hold->send(true);
  for (const auto& task : rest) ASSERT_TRUE(platform::join_task_blocking(task, 30s));
  EXPECT_EQ(order(), (std::vector<std::string>{"first", "second", "third", "fourth"}));
  EXPECT_EQ(steps_.places_waiting(), 0u);
  ASSERT_TRUE(platform::join_task_blocking(first, 30s));
}

TEST_F(Line, APlaceLetGoOrAWaiterAbortedBeforeItsTurnLeavesTheLine) {
  auto hold = std::make_shared<platform::OneShot<bool>>();
  auto first = step(steps_.line_up(), "first", hold);
  ASSERT_TRUE(wait_until([&] { return order().size() == 1; }, "the first step's turn"));
  { auto dropped = steps_.line_up(); }
  auto aborted = step(steps_.line_up(), "aborted", nullptr);
  auto last = step(steps_.line_up(), "last", nullptr);
  platform::abort_task(aborted);
  ASSERT_TRUE(platform::join_task_blocking(aborted, 30s));
  hold->send(true);
  ASSERT_TRUE(platform::join_task_blocking(last, 30s));
  EXPECT_EQ(order(), (std::vector<std::string>{"first", "last"}));
  // The line is free again: a new place has its turn at once.
  auto again = step(steps_.line_up(), "again", nullptr);
  ASSERT_TRUE(platform::join_task_blocking(again, 30s));
  EXPECT_EQ(order().back(), "again");
  ASSERT_TRUE(platform::join_task_blocking(first, 30s));
}

TEST_F(Line, AStepAbortedDuringItsTurnPassesItOn) {
  auto never = std::make_shared<platform::OneShot<bool>>();
  auto stuck = step(steps_.line_up(), "stuck", never);
  ASSERT_TRUE(wait_until([&] { return order().size() == 1; }, "the first step's turn"));
  auto next = step(steps_.line_up(), "next", nullptr);
  platform::abort_task(stuck);
  ASSERT_TRUE(platform::join_task_blocking(next, 30s));
  EXPECT_EQ(order(), (std::vector<std::string>{"stuck", "next"}));
}

}  // namespace
}  // namespace teamloft::collaboration
