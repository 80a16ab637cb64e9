// SIGTERM quits while every runtime worker is held by a step that does not return: the signal is
// watched off the runtime and the quit handed to the main thread. A program of its own, because a
// termination signal's handler is reset once it has run.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/webview/headless/headless_backend.h"
#include "src/lib/quit.h"
#include "src/lib/startup.h"

namespace teamloft {
namespace {

using namespace std::chrono_literals;
using platform::headless::HeadlessBackend;

constexpr int kNoQuit = 99;

// Holds runtime workers in steps that block until the test lets them go: the state a peer that
// never answers, called the wrong way, leaves the runtime in.
struct HeldWorkers {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::mutex mutex;
  std::set<std::thread::id> held;
  std::vector<platform::OwnedTask> tasks;

  // Starts blocking tasks until `count` distinct workers are held; false if that did not happen
  // within the bound.
  bool hold(std::size_t count, std::chrono::seconds bound) {
    const auto give_up = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < give_up) {
      {
        std::lock_guard lock(mutex);
        if (held.size() >= count) return true;
      }
      auto entered = std::make_shared<std::promise<void>>();
      auto in_step = entered->get_future();
      tasks.push_back(platform::spawn_task([this, entered]() -> platform::Task<void> {
        {
          std::lock_guard lock(mutex);
          held.insert(std::this_thread::get_id());
        }
        entered->set_value();
        released.wait();
        co_return;
      }));
      // A task on a worker that is already held never starts: try the next one after a while.
      (void)in_step.wait_for(100ms);
    }
    return false;
  }

  ~HeldWorkers() {
    release.set_value();
    for (auto& task : tasks) platform::join_task_blocking(task, 60s);
  }
};

TEST(QuitSignal, SigtermEndsTheLoopWhileEveryWorkerIsHeld) {
  auto context = build_context_on_config_thread(nullptr);
  ASSERT_TRUE(context);
  auto owned = std::make_unique<HeadlessBackend>();
  HeadlessBackend* backend = owned.get();
  platform::App app(std::move(context->shell), std::move(owned));
  auto signals = quit_on_termination_signal(app);

  HeldWorkers workers;
  ASSERT_TRUE(workers.hold(2, 10s)) << "both runtime workers held by blocking steps";
  // The bound of this wait: without the quit the loop ends with another code.
  std::promise<void> loop_ended;
  std::thread fallback([backend, ended = loop_ended.get_future()] {
    if (ended.wait_for(10s) == std::future_status::timeout) backend->exit(kNoQuit);
  });
  ASSERT_EQ(::raise(SIGTERM), 0);
  const auto ran = app.run();
  loop_ended.set_value();
  fallback.join();
  ASSERT_TRUE(ran);
  EXPECT_EQ(*ran, 0) << "the loop's end code: " << kNoQuit
                     << " means SIGTERM was not heard in 10 s";
  EXPECT_EQ(backend->exit_requests().front(), 0);
  signals.end();
}

}  // namespace
}  // namespace teamloft
