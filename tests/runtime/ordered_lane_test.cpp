// The ordered lane with a home thread of the test's own: steps keep the order of hand-in
// whichever thread they run on, and the end drops what has not begun.
#include "platform/runtime/ordered_lane.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/fixtures/wait.h"
#include "tests/runtime/thread_names.h"

namespace platform {
namespace {

using Place = OrderedLane::Place;
using namespace std::chrono_literals;
using teamloft::testing::wait_until;

// The home thread: the test thread, which runs what was posted to it when it pumps.
class Home {
 public:
  OrderedLane::PostHome poster() {
    return [this](OrderedLane::Step step) {
      {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(step));
      }
      wake_.notify_all();
    };
  }
  // Runs the steps posted so far; answers how many ran.
  std::size_t pump_posted() {
    std::deque<OrderedLane::Step> posted;
    {
      std::lock_guard lock(mutex_);
      posted.swap(posted_);
    }
    for (auto& step : posted) step();
    return posted.size();
  }
  // Runs posted steps until `done` holds; false after `limit`.
  template <class F>
  bool pump_until(F done, std::chrono::milliseconds limit = 5s) {
    const auto give_up = std::chrono::steady_clock::now() + limit;
    for (;;) {
      std::unique_lock lock(mutex_);
      if (done()) return true;
      if (!wake_.wait_until(lock, give_up, [&] { return !posted_.empty() || done(); })) {
        return done();
      }
      if (posted_.empty()) continue;
      auto step = std::move(posted_.front());
      posted_.pop_front();
      lock.unlock();
      step();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<OrderedLane::Step> posted_;
};

struct Log {
  std::mutex mutex;
  std::vector<std::string> entries;
  void add(std::string entry) {
    std::lock_guard lock(mutex);
    entries.push_back(std::move(entry));
  }
  std::size_t size() {
    std::lock_guard lock(mutex);
    return entries.size();
  }
};

TEST(OrderedLane, StepsRunInTheirOrderEachOnItsThread) {
  Home home;
  OrderedLane lane("test-lane", home.poster());
  Log log;
  const auto home_thread = std::this_thread::get_id();
  auto step = [&](std::string name, bool at_home) {
    return [&, name, at_home] {
      EXPECT_EQ(std::this_thread::get_id() == home_thread, at_home) << name;
      // A lane step takes a while, so that a step behind it that did not wait would pass it.
      if (!at_home) std::this_thread::sleep_for(2ms);
      log.add(name);
    };
  };
  // Nothing ahead: a home step runs within the call.
  ASSERT_TRUE(lane.run(Place::Home, step("h0", true)));
  EXPECT_EQ(log.size(), 1u);
  const std::vector<std::pair<Place, std::string>> order{{Place::Lane, "l1"}, {Place::Home, "h2"},
                                                         {Place::Home, "h3"}, {Place::Lane, "l4"},
                                                         {Place::Lane, "l5"}, {Place::Home, "h6"}};
  for (const auto& [place, name] : order) {
    ASSERT_TRUE(lane.run(place, step(name, place == Place::Home)));
  }
  // Home steps behind a lane step wait for it, even on their own thread.
  EXPECT_LT(log.size(), 3u);
  ASSERT_TRUE(home.pump_until([&] { return log.size() == 7; }));
  EXPECT_EQ(log.entries, (std::vector<std::string>{"h0", "l1", "h2", "h3", "l4", "l5", "h6"}));
}

TEST(OrderedLane, TheEndWaitsForTheRunningStepAndDropsTheRest) {
  Home home;
  OrderedLane lane("test-lane", home.poster());
  std::atomic<bool> release = false;
  std::atomic<bool> running = false;
  std::atomic<int> ran = 0;
  ASSERT_TRUE(lane.run(Place::Lane, [&] {
    running = true;
    (void)wait_until([&] { return release.load(); }, "the step's release");
    ++ran;
  }));
  // The end drops the steps that have not begun, and with them what they hold: the waiting lane
  // step's token going says that the end has begun.
  auto dropped = std::make_shared<std::atomic<bool>>(false);
  struct Token {
    explicit Token(std::shared_ptr<std::atomic<bool>> flag) : dropped(std::move(flag)) {}
    ~Token() { dropped->store(true); }
    std::shared_ptr<std::atomic<bool>> dropped;
  };
  auto token = std::make_shared<Token>(dropped);
  ASSERT_TRUE(lane.run(Place::Lane, [&ran, token] { ++ran; }));
  token.reset();
  ASSERT_TRUE(lane.run(Place::Home, [&] { ++ran; }));
  ASSERT_TRUE(wait_until([&] { return running.load(); }, "the first step running"));
  // The running step is let go only once the end has begun: an end that did not wait for it
  // would return with nothing run.
  std::thread releaser([&] {
    (void)wait_until([&] { return dropped->load(); }, "the end dropping the waiting steps");
    release = true;
  });
  lane.end();
  releaser.join();
  EXPECT_EQ(ran, 1) << "the running step ends; those behind it never begin";
  EXPECT_FALSE(lane.run(Place::Home, [&] { ++ran; }));
  // The end has joined the lane's thread, so whatever it posted is there: none of it runs.
  home.pump_posted();
  EXPECT_EQ(ran, 1);

  // A new loop: the lane takes steps again.
  lane.open();
  ASSERT_TRUE(lane.run(Place::Lane, [&] { ++ran; }));
  ASSERT_TRUE(lane.run(Place::Home, [&] { ++ran; }));
  ASSERT_TRUE(home.pump_until([&] { return ran == 3; }));
}

TEST(OrderedLane, ItsThreadCarriesItsNameAndEndsWithTheLane) {
  Home home;
  OrderedLane lane("named-ordered", home.poster());
  std::promise<void> ran;
  bool named = false;
  ASSERT_TRUE(lane.run(Place::Lane, [&] {
    named = platform::testing::has_thread_named("named-ordered");
    ran.set_value();
  }));
  ASSERT_EQ(ran.get_future().wait_for(teamloft::testing::kWaitBound), std::future_status::ready)
      << "the lane step";
  EXPECT_TRUE(named);
  lane.end();
  // Ended, not let go: the thread leaves the process's list as soon as it has exited.
  EXPECT_TRUE(teamloft::testing::wait_until(
      [] { return !platform::testing::has_thread_named("named-ordered"); },
      "the lane's thread to end"));
}

}  // namespace
}  // namespace platform
