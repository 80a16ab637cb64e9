// The lane of one peer: calls one at a time on its own thread, the newest of a kind standing, a
// bounded line that refuses an awaited call, and an end that never waits for a call stuck in the
// peer. How an aborted caller leaves its call is in job_test.cpp.
#include "platform/runtime/peer_lane.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"
#include "tests/runtime/thread_names.h"

namespace {

using platform::PeerLane;
using platform::Task;

constexpr auto kJoinBound = std::chrono::seconds(60);

// What became of the calls: "made <name>" or "dropped <name> <why>", in order.
class Log {
 public:
  void add(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
  }
  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

const char* reason(PeerLane::Dropped why) {
  switch (why) {
    case PeerLane::Dropped::Replaced:
      return "replaced";
    case PeerLane::Dropped::QueueFull:
      return "queue full";
    case PeerLane::Dropped::Ended:
      break;
  }
  return "ended";
}

PeerLane::Call logged(const std::shared_ptr<Log>& log, std::string key, std::string name) {
  return {
      .key = std::move(key),
      .run = [log, name] { log->add("made " + name); },
      .dropped =
          [log, name](PeerLane::Dropped why) { log->add("dropped " + name + " " + reason(why)); }};
}

// A call that holds the lane until `release` is set, as a peer that does not answer would; it
// tells when it has begun.
PeerLane::Call holding(std::shared_future<void> release, std::promise<void>& begun) {
  return {.key = "held",
          .run =
              [release, &begun] {
                begun.set_value();
                release.wait();
              },
          .dropped = {}};
}

TEST(PeerLane, BehindAHeldCallTheNewestOfAKindStandsInItsPlaceAndTheLineIsBounded) {
  auto log = std::make_shared<Log>();
  std::promise<void> release;
  std::promise<void> begun;
  PeerLane lane("lane-test", 3);
  lane.post(holding(release.get_future().share(), begun));
  begun.get_future().wait();
  for (const auto& [key, name] : std::vector<std::pair<std::string, std::string>>{
           {"a", "a1"}, {"b", "b1"}, {"a", "a2"}, {"c", "c1"}, {"a", "a3"}, {"d", "d1"}}) {
    lane.post(logged(log, key, name));
  }
  // Made in line after the held call: the replaced and pushed-out calls answered already.
  std::promise<void> last;
  lane.post({.key = "e", .run = [&last] { last.set_value(); }, .dropped = {}});
  EXPECT_EQ(log->lines(),
            (std::vector<std::string>{"dropped a1 replaced", "dropped a2 replaced",
                                      "dropped a3 queue full", "dropped b1 queue full"}));
  release.set_value();
  last.get_future().wait();
  EXPECT_EQ(log->lines().size(), 6u);
  EXPECT_EQ(log->lines()[4], "made c1");
  EXPECT_EQ(log->lines()[5], "made d1");
}

TEST(PeerLane, AnAwaitedCallGivesBackItsValueAndIsRefusedAtOnceWhenTheLineIsFull) {
  auto log = std::make_shared<Log>();
  std::promise<void> release;
  std::promise<void> begun;
  PeerLane lane("lane-full", 1);
  lane.post(holding(release.get_future().share(), begun));
  begun.get_future().wait();
  lane.post(logged(log, "a", "a1"));
  std::promise<std::optional<int>> refused;
  auto refusing = platform::spawn_task(
      [&]() -> Task<void> { refused.set_value(co_await lane.call([] { return 7; })); });
  // Refused while the lane is still held, and the call waiting in line stays.
  EXPECT_EQ(refused.get_future().get(), std::nullopt);
  release.set_value();
  ASSERT_TRUE(teamloft::testing::wait_until([&] { return !log->lines().empty(); },
                                            "the waiting call made"));
  EXPECT_EQ(log->lines(), std::vector<std::string>{"made a1"});
  std::promise<std::pair<std::optional<int>, bool>> answered;
  auto answering = platform::spawn_task([&]() -> Task<void> {
    const auto value = co_await lane.call([] { return 7; });
    answered.set_value({value, co_await lane.call([] {})});
  });
  EXPECT_EQ(answered.get_future().get(), std::pair(std::optional(7), true));
  EXPECT_TRUE(platform::join_task_blocking(refusing, kJoinBound));
  EXPECT_TRUE(platform::join_task_blocking(answering, kJoinBound));
}

TEST(PeerLane, EndingDropsWhatWaitsWithoutWaitingForTheHeldCall) {
  auto log = std::make_shared<Log>();
  std::promise<void> release;
  std::promise<void> begun;
  {
    PeerLane lane("lane-test", 4);
    lane.post(holding(release.get_future().share(), begun));
    begun.get_future().wait();
    lane.post(logged(log, "a", "a1"));
    lane.end();
    lane.post(logged(log, "b", "b1"));
  }
  // The lane is gone while its call is still held: nothing joined it.
  EXPECT_EQ(log->lines(), (std::vector<std::string>{"dropped a1 ended", "dropped b1 ended"}));
  release.set_value();
}

TEST(PeerLane, ItsThreadCarriesItsNameAndEndsByItselfOnceAHeldCallReturns) {
  std::promise<void> release;
  std::promise<void> begun;
  {
    PeerLane lane("named-peer-lane", 4);
    lane.post(holding(release.get_future().share(), begun));
    begun.get_future().wait();
    // The system keeps 15 bytes of a name.
    EXPECT_TRUE(platform::testing::has_thread_named("named-peer-lane"));
  }
  // Let go, not joined: the thread outlives its lane while its call is held, then ends.
  EXPECT_TRUE(platform::testing::has_thread_named("named-peer-lane"));
  release.set_value();
  EXPECT_TRUE(teamloft::testing::wait_until(
      [] { return !platform::testing::has_thread_named("named-peer-lane"); },
      "the lane's thread to end"));
}

}  // namespace
