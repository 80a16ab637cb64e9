// The owned handles: a task or thread ends when its handle goes, and a set of them ends together;
// a detached task runs on with no owner.
#include "platform/runtime/owned.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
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
    OwnedTask task = spawn_task(wait_for_ever(alive));
    seen = task.handle();
    ASSERT_TRUE(wait_until([&] { return alive->load() != 0; }, "the task waiting"));
  }
  // Gone with the handle: aborted and waited for, its frame released.
  EXPECT_TRUE(seen.finished());
  EXPECT_EQ(alive->load(), 0);
}

TEST(OwnedTask, AHandleEndedOnARuntimeThreadDoesNotWaitThere) {
  auto alive = std::make_shared<std::atomic<int>>(0);
  auto held = std::make_shared<OwnedTask>(spawn_task(wait_for_ever(alive)));
  std::promise<void> ended;
  // Two tasks end each other's handles from the runtime's two workers at once: waiting there
  // would leave no worker to end them.
  auto other = std::make_shared<OwnedTask>(spawn_task(wait_for_ever(alive)));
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

// A step that blocks (against the rules) keeps its task from ending: the owner's end gives up
// after kTaskEndBound and leaves the task behind, which then ends by itself once let go.
TEST(OwnedTask, TheEndOfATaskStuckInABlockingStepIsBounded) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> entered;
  auto stuck = spawn_task([released, &entered]() -> Task<void> {
    entered.set_value();
    released.wait();
    co_return;
  });
  entered.get_future().wait();
  const TaskHandle handle = stuck;
  auto ended = std::async(std::launch::async, [&stuck] { stuck.end(); });
  ASSERT_EQ(ended.wait_for(10s), std::future_status::ready) << "the end waited for the step";
  EXPECT_FALSE(stuck.valid());
  EXPECT_FALSE(handle.finished());
  release.set_value();
  EXPECT_TRUE(join_task_blocking(handle, 60s));
}

// Of two tasks that wait for a value, the owned one ends with its owner, before the value comes;
// the detached one has no owner and runs to its end.
TEST(DetachedTask, RunsToItsEndWhereAnOwnedOneEndsWithItsOwner) {
  struct Case {
    const char* start;
    bool detached;
    bool reaches_end;
  };
  for (const Case c : {Case{"owned", false, false}, Case{"detached", true, true}}) {
    auto alive = std::make_shared<std::atomic<int>>(0);
    auto reached = std::make_shared<std::atomic<bool>>(false);
    OneShot<int> value;
    auto body = [alive, reached, value]() mutable -> Task<void> {
      struct Leave {
        std::shared_ptr<std::atomic<int>> alive;
        ~Leave() { alive->fetch_sub(1); }
      } leave{alive};
      alive->fetch_add(1);
      if (co_await value.receive()) reached->store(true);
    };
    {
      std::optional<OwnedTask> owner;
      if (c.detached) {
        spawn_detached(body);
      } else {
        owner = spawn_task(body);
      }
      ASSERT_TRUE(wait_until([&] { return alive->load() == 1; }, "the task waiting")) << c.start;
    }
    value.send(1);
    ASSERT_TRUE(wait_until([&] { return alive->load() == 0; }, "the task ended")) << c.start;
    EXPECT_EQ(reached->load(), c.reaches_end) << c.start;
  }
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

// A thread let go at its end is not joined: the end returns while its work still runs, and the
// work, told to stop, ends by itself.
TEST(OwnedThread, AThreadLetGoIsNotJoinedAndEndsByItself) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto stop_seen = std::make_shared<std::atomic<bool>>(false);
  auto finished = std::make_shared<std::atomic<bool>>(false);
  auto thread = OwnedThread::start("let-go-test",
                                   [released, stop_seen, finished](std::stop_token stop) {
                                     released.wait();
                                     stop_seen->store(stop.stop_requested());
                                     finished->store(true);
                                   },
                                   {.at_end = OwnedThread::AtEnd::LetGo});
  ASSERT_TRUE(thread);
  auto ended = std::async(std::launch::async, [&thread] { thread->end(); });
  const bool returned = ended.wait_for(10s) == std::future_status::ready;
  EXPECT_FALSE(finished->load());
  release.set_value();
  ASSERT_TRUE(returned) << "the end joined a thread it should let go";
  EXPECT_FALSE(thread->valid());
  EXPECT_TRUE(wait_until([&] { return finished->load(); }, "the thread let go finishing"));
  EXPECT_TRUE(stop_seen->load());
}

// Work that walks deep nested values asks for a larger stack than the system's default.
TEST(OwnedThread, RunsItsWorkWithTheStackAskedFor) {
  const auto caller = std::this_thread::get_id();
  std::thread::id worker;
  std::size_t stack_bytes = 0;
  auto thread = OwnedThread::start("deep-work",
                                   [&](std::stop_token) {
                                     worker = std::this_thread::get_id();
                                     pthread_attr_t attributes;
                                     pthread_getattr_np(pthread_self(), &attributes);
                                     pthread_attr_getstacksize(&attributes, &stack_bytes);
                                     pthread_attr_destroy(&attributes);
                                   },
                                   {.stack_bytes = 8u << 20});
  ASSERT_TRUE(thread);
  thread->end();
  EXPECT_NE(worker, caller);
  EXPECT_GE(stack_bytes, 8u << 20);
}

}  // namespace
}  // namespace platform
