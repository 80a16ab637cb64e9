// A task keeps the worker it starts on: every kind of wait hands it back on the same thread, so a
// completion never costs a change of thread.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/owned.h"
#include "platform/runtime/peer_lane.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr auto kJoinBound = std::chrono::milliseconds(60s);

// The threads one task's steps ran on, named by the wait each step came back from.
struct Steps {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::thread::id>> seen;

  void note(std::string after) {
    std::lock_guard lock(mutex);
    seen.emplace_back(std::move(after), std::this_thread::get_id());
  }
  // The steps that ran elsewhere than the first one.
  std::vector<std::string> moved() {
    std::lock_guard lock(mutex);
    std::vector<std::string> elsewhere;
    for (const auto& [after, thread] : seen) {
      if (thread != seen.front().second) elsewhere.push_back(after);
    }
    return elsewhere;
  }
};

TEST(TaskThread, EveryKindOfWaitResumesATaskOnItsOwnWorker) {
  // Many tasks at once, each waiting in every way the runtime offers, while wake-ups come from
  // other threads: the pool, a lane, the test's thread and the other tasks.
  constexpr int kTasks = 16;
  constexpr int kRounds = 20;
  PeerLane lane("task-thread-test", kTasks);
  std::vector<std::unique_ptr<Steps>> steps;
  for (int i = 0; i < kTasks; ++i) steps.push_back(std::make_unique<Steps>());
  std::vector<OwnedTask> tasks;
  for (int i = 0; i < kTasks; ++i) {
    tasks.push_back(spawn_task([&, i]() -> Task<void> {
      Steps& mine = *steps[i];
      mine.note("start");
      for (int round = 0; round < kRounds; ++round) {
        co_await sleep_for(100us);
        mine.note("sleep");
        co_await run_blocking([] { return 1; });
        mine.note("blocking job");
        co_await lane.call([] { return 2; });
        mine.note("lane call");
        OneShot<int> handed;
        asio::post(blocking_pool(), [handed]() mutable { handed.send(3); });
        co_await handed.receive();
        mine.note("one-shot from the pool");
        auto bell = std::make_shared<Notifier>();
        auto ringer = spawn_task([bell]() -> Task<void> {
          co_await sleep_for(50us);
          bell->notify_one();
        });
        co_await bell->notified();
        mine.note("notifier rung by another task");
        co_await await_task(ringer);
        mine.note("another task's end");
      }
    }));
  }
  for (auto& task : tasks) ASSERT_TRUE(join_task_blocking(task, kJoinBound)) << "a task's end";
  std::set<std::thread::id> workers;
  for (int i = 0; i < kTasks; ++i) {
    EXPECT_EQ(steps[i]->moved(), std::vector<std::string>()) << "task " << i;
    workers.insert(steps[i]->seen.front().second);
  }
  // The tasks are spread over the workers, not all on one.
  EXPECT_GE(workers.size(), 2u);
}

TEST(TaskThread, AnAbortedTaskEndsOnItsOwnWorker) {
  std::promise<std::thread::id> started;
  std::promise<std::thread::id> ended;
  auto task = spawn_task([&]() -> Task<void> {
    started.set_value(std::this_thread::get_id());
    struct AtEnd {
      std::promise<std::thread::id>& ended;
      ~AtEnd() { ended.set_value(std::this_thread::get_id()); }
    } at_end{ended};
    co_await Notifier().notified();
  });
  auto first = started.get_future();
  ASSERT_EQ(first.wait_for(kJoinBound), std::future_status::ready) << "the task's start";
  abort_task(task);
  ASSERT_TRUE(join_task_blocking(task, kJoinBound)) << "the aborted task's end";
  EXPECT_EQ(ended.get_future().get(), first.get());
}

}  // namespace
}  // namespace platform
