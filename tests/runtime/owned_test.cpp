// The owned handles: a task or thread ends when its handle goes, and a set of them ends together.
#include "platform/runtime/owned.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "tests/fixtures/wait.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::wait_until;

// A task that waits for ever, counting its frame's life in `alive`.
Task<void> wait_for_ever(std::shared_ptr<std::atomic<int>> alive) {
  alive->fetch_add(1);
  struct Leave {
    std::shared_ptr<std::atomic<int>> alive;
    ~Leave() { alive->fetch_sub(1); }
  } leave{alive};
  co_await Notifier().notified();
}

TEST(OwnedTask, EndsItsTaskWhenTheHandleGoes) {
  auto alive = std::make_shared<std::atomic<int>>(0);
  TaskHandle seen;
  {
    OwnedTask task = spawn_owned(wait_for_ever(alive));
    seen = task.handle();
    ASSERT_TRUE(wait_until([&] { return alive->load() != 0; }, "the task waiting"));
  }
  // Gone with the handle: aborted and waited for, its frame released.
  EXPECT_TRUE(seen.finished());
  EXPECT_EQ(alive->load(), 0);
}

TEST(OwnedTask, AHandleEndedOnARuntimeThreadDoesNotWaitThere) {
  auto alive = std::make_shared<std::atomic<int>>(0);
  auto held = std::make_shared<OwnedTask>(spawn_owned(wait_for_ever(alive)));
  std::promise<void> ended;
  // Two tasks end each other's handles from the runtime's two workers at once: waiting there
  // would leave no worker to end them.
  auto other = std::make_shared<OwnedTask>(spawn_owned(wait_for_ever(alive)));
  auto first = spawn_task([held]() -> Task<void> {
    held->end();
    co_return;
  });
  auto second = spawn_task([other]() -> Task<void> {
    other->end();
    co_return;
  });
  join_task_blocking(first, std::chrono::seconds(60));
  join_task_blocking(second, std::chrono::seconds(60));
  EXPECT_FALSE(held->valid());
  EXPECT_FALSE(other->valid());
  EXPECT_TRUE(wait_until([&] { return alive->load() == 0; }, "both tasks ended"));
}

TEST(OwnedThread, StopsAndJoinsItsThreadWhenTheHandleGoes) {
  std::atomic<bool> stopped{false};
  {
    auto thread = OwnedThread::start("owned-test", [&stopped](std::stop_token stop) {
      (void)wait_until([&] { return stop.stop_requested(); }, "the stop");
      stopped.store(true);
    });
    ASSERT_TRUE(thread);
    EXPECT_FALSE(thread->finished());
  }
  EXPECT_TRUE(stopped.load());
}

TEST(BackgroundWork, EndsEveryTaskAndThreadTogetherAndDropsFinishedOnes) {
  auto alive = std::make_shared<std::atomic<int>>(0);
  std::atomic<int> threads_running{0};
  BackgroundWork work;
  for (int i = 0; i < 3; ++i) work.spawn(wait_for_ever(alive));
  for (int i = 0; i < 2; ++i) {
    auto thread = OwnedThread::start("owned-test", [&threads_running](std::stop_token stop) {
      threads_running.fetch_add(1);
      (void)wait_until([&] { return stop.stop_requested(); }, "the stop");
      threads_running.fetch_sub(1);
    });
    ASSERT_TRUE(thread);
    work.keep(std::move(*thread));
  }
  // A task that ends by itself is let go when more work arrives.
  work.spawn([]() -> Task<void> { co_return; });
  ASSERT_TRUE(wait_until([&] { return alive->load() == 3 && threads_running.load() == 2; },
                         "three tasks and two threads running"));

  const auto began = std::chrono::steady_clock::now();
  work.end_all();
  EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
  EXPECT_EQ(alive->load(), 0);
  EXPECT_EQ(threads_running.load(), 0);
}

}  // namespace
}  // namespace platform
