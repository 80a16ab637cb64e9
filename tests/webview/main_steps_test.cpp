// Main-thread steps awaited from tasks: a task that waits for the main thread holds no runtime
// worker, and the back end is reached from the main thread only.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"
#include "platform/webview/headless/headless_app.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::wait_until;

constexpr int kSteps = 50;

// Two tasks that can only end while both run at once: each marks its arrival, then waits (at most
// 10 s, on its worker) for the other's. Both arrive only when two workers are free together.
struct Rendezvous {
  std::atomic<int> arrived = 0;
  std::promise<bool> met[2];

  static Task<void> meet(std::shared_ptr<Rendezvous> self, int which) {
    self->arrived.fetch_add(1);
    self->met[which].set_value(
        wait_until([&] { return self->arrived.load() == 2; }, 10s, "the other task's arrival"));
    co_return;
  }
};

// The headless shell's main thread is the test's: while the test does not serve its queue, the
// main thread is busy with something else.
TEST(MainSteps, AwaitedStepsHoldNoWorkerWhileTheMainThreadIsBusy) {
  headless::HeadlessApp shell(AppContext{});
  App& app = *shell.app;

  std::atomic<int> posted = 0;
  std::vector<std::promise<int>> answers(kSteps);
  std::vector<std::future<int>> answered;
  std::vector<OwnedTask> tasks;
  for (auto& answer : answers) answered.push_back(answer.get_future());
  for (int i = 0; i < kSteps; ++i) {
    tasks.push_back(spawn_task([&app, &posted, &answer = answers[i], i]() -> Task<void> {
      posted.fetch_add(1);
      answer.set_value(co_await app.on_main([i] { return i * 2; }));
      app.post([] {});  // wakes the test thread's wait
    }));
  }
  // Every task reaches its wait although the main thread serves none of them: a task that held
  // its worker while it waited would keep the later ones from starting.
  ASSERT_TRUE(wait_until([&] { return posted.load() == kSteps; },
                         "every task started while the main thread was busy"))
      << posted.load() << " of " << kSteps << " tasks started";
  ASSERT_TRUE(shell.backend->has_queued_work());

  // Both workers are free for other tasks meanwhile.
  auto rendezvous = std::make_shared<Rendezvous>();
  auto first = rendezvous->met[0].get_future();
  auto second = rendezvous->met[1].get_future();
  auto meet_first = spawn_task(Rendezvous::meet(rendezvous, 0));
  auto meet_second = spawn_task(Rendezvous::meet(rendezvous, 1));
  ASSERT_EQ(first.wait_for(20s), std::future_status::ready) << "no worker ran the first task";
  ASSERT_EQ(second.wait_for(20s), std::future_status::ready) << "no worker ran the second task";
  EXPECT_TRUE(first.get() && second.get()) << "the two tasks never ran at the same time";
  for (auto& answer : answered) {
    EXPECT_EQ(answer.wait_for(0s), std::future_status::timeout) << "a step ran off the main thread";
  }

  // The main thread serves the steps: each task gets its own step's value.
  ASSERT_TRUE(shell.backend->run_until([&] {
    for (auto& answer : answered) {
      if (answer.wait_for(0s) != std::future_status::ready) return false;
    }
    return true;
  })) << "the steps' tasks did not all resume";
  for (int i = 0; i < kSteps; ++i) EXPECT_EQ(answered[i].get(), i * 2);
  // The tasks reach the shell to the end: they end before it goes.
  for (const auto& task : tasks) EXPECT_TRUE(join_task_blocking(task, 10s)) << "a task did not end";
}

TEST(MainSteps, StepsRunOnTheMainThreadAndTheirFailuresReachTheTask) {
  headless::HeadlessApp shell(AppContext{});
  App& app = *shell.app;
  std::promise<bool> on_main;
  std::promise<std::string> thrown;
  auto ran = on_main.get_future();
  auto failure = thrown.get_future();
  auto task = spawn_task([&]() -> Task<void> {
    on_main.set_value(co_await app.on_main([&app] { return app.on_main_thread(); }));
    try {
      co_await app.on_main([]() -> int { throw std::runtime_error("the step failed"); });
      thrown.set_value("nothing");
    } catch (const std::runtime_error& error) {
      thrown.set_value(error.what());
    }
    app.post([] {});  // wakes the test thread's wait
  });
  ASSERT_TRUE(shell.backend->run_until([&] {
    return failure.wait_for(0s) == std::future_status::ready;
  })) << "the task did not answer";
  EXPECT_TRUE(join_task_blocking(task, 10s)) << "the task did not end";
  EXPECT_TRUE(ran.get());
  EXPECT_EQ(failure.get(), "the step failed");
}

#ifndef NDEBUG
// A back-end call from a thread other than the main thread stops a debug build and names the
// method.
TEST(MainStepsDeathTest, BackEndCallsOffTheMainThreadStopADebugBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto show_from_another_thread = [] {
    headless::HeadlessApp shell(AppContext{});
    auto window = shell.open("main");
    std::thread([&] { (void)window->show(); }).join();
  };
  EXPECT_DEATH(show_from_another_thread(), "platform::Window::show .*main thread only");
  auto monitors_from_another_thread = [] {
    headless::HeadlessApp shell(AppContext{});
    std::thread([&] { (void)shell.app->monitors(); }).join();
  };
  EXPECT_DEATH(monitors_from_another_thread(), "platform::App::monitors .*main thread only");
}
#endif

}  // namespace
}  // namespace platform
