/*
 * Tests the coroutine runtime: starting, aborting and joining tasks, moving blocking work to
 * another thread, and the two wake-up tools, Notifier and OneShot. Most tests run their coroutine
 * through a helper that starts it as a task and blocks the test thread until it ends. Aborts are
 * followed by a join before results are checked, because an abort alone doesn't mean the task has
 * ended.
 */
#include "platform/runtime/runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "tests/fixtures/wait.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Runs the coroutine lambda `work` as a task and blocks until it ends (or fails after 10 s).
template <class F>
void run_task(F work) {
  auto task = spawn_task(std::move(work));
  std::promise<void> ended;
  auto done = ended.get_future();
  // The join runs on a helper thread so that the test thread can wait on the future with its own,
  // shorter deadline of 10 s.
  std::thread waiter([task = task.handle(), &ended] {
    join_task_blocking(task, std::chrono::seconds(60));
    ended.set_value();
  });
  ASSERT_EQ(done.wait_for(10s), std::future_status::ready);
  waiter.join();
}

TEST(Runtime, AbortStopsATaskAtItsNextWaitAndJoinSeesTheEnd) {
  std::atomic<bool> reached_end{false};
  auto task = spawn_task([&]() -> Task<void> {
    // Far longer than any wait in the test, so only the abort can end the task before the join
    // gives up.
    co_await sleep_for(1h);
    reached_end = true;
  });
  EXPECT_FALSE(task.finished());
  abort_task(task);
  join_task_blocking(task, std::chrono::seconds(60));
  EXPECT_TRUE(task.finished());
  EXPECT_FALSE(reached_end);
  abort_task(task);  // harmless once ended
}

TEST(Runtime, AwaitTaskWaitsForAnotherTask) {
  std::atomic<int> order{0};
  // Starts at -1 so that the 0 expected later can only have been written by the inner task.
  int inner_seen = -1;
  run_task([&]() -> Task<void> {
    auto inner = spawn_task([&]() -> Task<void> {
      co_await sleep_for(20ms);
      inner_seen = order++;
    });
    co_await await_task(inner);
    EXPECT_EQ(inner_seen, 0);
    co_await await_task(inner);  // an ended task is awaited at once
  });
  EXPECT_EQ(inner_seen, 0);
}

TEST(Runtime, RunBlockingReturnsValuesAndExceptionsOnTheCallersSide) {
  run_task([&]() -> Task<void> {
    // Taken before the await, because the coroutine may resume on a different thread afterwards.
    const auto caller = std::this_thread::get_id();
    std::thread::id worker;
    const int value = co_await run_blocking([&] {
      worker = std::this_thread::get_id();
      return 42;
    });
    EXPECT_EQ(value, 42);
    EXPECT_NE(worker, caller);
    bool thrown = false;
    try {
      // The exception is thrown on the blocking thread but carried over and rethrown at the await,
      // where the caller can catch it.
      co_await run_blocking([]() -> int { throw std::runtime_error("blocked"); });
    } catch (const std::runtime_error&) {
      thrown = true;
    }
    EXPECT_TRUE(thrown);
  });
}

TEST(Notifier, StoresOneWakeUpWhenNobodyWaits) {
  Notifier notifier;
  notifier.notify_one();
  notifier.notify_one();
  // Two notifications with nobody waiting leave a single stored wake-up, not a count of two. The
  // next waiter uses it up and returns at once.
  EXPECT_TRUE(notifier.has_stored_wakeup());
  run_task([&]() -> Task<void> { co_await notifier.notified(); });
  EXPECT_FALSE(notifier.has_stored_wakeup());
  notifier.notify_all();  // stores nothing
  EXPECT_FALSE(notifier.has_stored_wakeup());
}

TEST(Notifier, AbortedWaiterLeavesTheList) {
  Notifier notifier;
  auto task = spawn_task([&]() -> Task<void> { co_await notifier.notified(); });
  // The abort must hit a task that is already in the waiter list; otherwise its removal from the
  // list would not be tested.
  EXPECT_TRUE(teamloft::testing::wait_until([&] { return notifier.waiter_count() == 1; },
                                            "the task waiting"));
  abort_task(task);
  join_task_blocking(task, std::chrono::seconds(60));
  // A stale entry left here could swallow the next notify_one, and a later waiter would miss its
  // wake-up.
  EXPECT_EQ(notifier.waiter_count(), 0u);
  notifier.notify_one();  // nobody waits now: stored for the next waiter
  EXPECT_TRUE(notifier.has_stored_wakeup());
}

TEST(OneShot, DeliversFromAnotherThreadOrNothingWhenClosed) {
  OneShot<std::string> shot;
  std::optional<std::string> got;
  // The sender works on a copy of the OneShot; copies share one slot, so the original receives
  // what the copy sends.
  std::thread sender([shot]() mutable {
    std::this_thread::sleep_for(10ms);
    shot.send("hello");
  });
  run_task([&]() -> Task<void> { got = co_await shot.receive(); });
  sender.join();
  EXPECT_EQ(got, "hello");

  OneShot<int> closed;
  closed.close();
  // Starts with a value, so finding it empty afterwards shows that receive() returned nothing on
  // the closed OneShot instead of waiting for ever.
  std::optional<int> nothing = 1;
  run_task([&]() -> Task<void> { nothing = co_await closed.receive(); });
  EXPECT_FALSE(nothing);
}

}  // namespace
}  // namespace platform
