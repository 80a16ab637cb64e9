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

TEST(TaskThread, ACompletionTakenOnTheTasksWorkerResumesItInTheSameStep) {
  // A socket's or a timer's completion is taken from the kernel by the task's worker, outside the
  // task, and handed to the task's executor. There it runs at once, as it would on a strand over
  // an io_context, rather than queued for one more turn of the worker (with another look at the
  // sockets first). A wake-up posted to the task still never runs inside the call that posts it.
  std::promise<asio::any_io_executor> started;
  Notifier finish;
  auto task = spawn_task([&]() -> Task<void> {
    started.set_value(co_await asio::this_coro::executor);
    co_await finish.notified();
  });
  auto executor_of_task = started.get_future();
  ASSERT_EQ(executor_of_task.wait_for(kJoinBound), std::future_status::ready) << "the task's start";
  const asio::any_io_executor executor = executor_of_task.get();
  auto& worker = static_cast<asio::io_context&>(asio::query(executor, asio::execution::context));

  struct Seen {
    bool handed_ran_at_once = false;
    bool posted_ran_at_once = true;
  };
  std::promise<Seen> seen;
  asio::post(worker, [executor, &seen] {
    // Shared with the functions, which may run after this step.
    auto handed = std::make_shared<bool>(false);
    executor.execute([handed] { *handed = true; });
    auto posted = std::make_shared<bool>(false);
    asio::post(executor, [posted] { *posted = true; });
    seen.set_value({*handed, *posted});
  });
  auto outcome = seen.get_future();
  ASSERT_EQ(outcome.wait_for(kJoinBound), std::future_status::ready) << "the worker's step";
  const Seen result = outcome.get();
  EXPECT_TRUE(result.handed_ran_at_once);
  EXPECT_FALSE(result.posted_ran_at_once);
  finish.notify_one();
  ASSERT_TRUE(join_task_blocking(task, kJoinBound)) << "the task's end";
}

TEST(TaskThread, ATaskCountsAsEndedOnlyOnceWhatItsBodyHeldIsGone) {
  // Whoever waits for a task's end may release what the task used: by then the body's frames,
  // and what they hold, must be gone, whether the body returned or was aborted.
  for (const bool aborted : {false, true}) {
    SCOPED_TRACE(aborted ? "aborted" : "returned");
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    std::promise<void> started;
    auto task = spawn_task([held = std::move(held), &started, aborted]() -> Task<void> {
      started.set_value();
      if (aborted) co_await Notifier().notified();
    });
    ASSERT_EQ(started.get_future().wait_for(kJoinBound), std::future_status::ready)
        << "the task's start";
    if (aborted) abort_task(task);
    ASSERT_TRUE(join_task_blocking(task, kJoinBound)) << "the task's end";
    EXPECT_TRUE(watch.expired());
  }
}

}  // namespace
}  // namespace platform
