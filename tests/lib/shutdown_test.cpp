// Quitting while a page's service request waits for its answer: the runtime's tasks stop before
// the App and the shared states go, so the answer that arrives later touches nothing freed; and
// the release-announcement task, which never ends on its own, does not hold up the end. Run
// it under the `asan` preset to see the difference; a program of its own, because stopping the
// runtime is final for the process.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/runtime/runtime.h"
#include "platform/runtime/stop.h"
#include "platform/webview/headless/headless_backend.h"
#include "src/collaboration/collaboration.h"
#include "src/desktop/tray.h"
#include "src/lib/startup.h"
#include "src/update_events/release_announcements.h"
#include "tests/fixtures/fake_service.h"
#include "tests/fixtures/wait.h"

namespace teamloft {
namespace {

using namespace std::chrono_literals;
using platform::headless::HeadlessBackend;

TEST(Shutdown, QuitFromTheTrayDuringAnInFlightRequestStopsItsTaskFirst) {
  testing::FakeService service(testing::FakeScheme::http);
  service.set_route("GET", "/me", testing::json_answer(200, R"({"late":true})"));
  // The service withholds its answer until the test lets it go: by then the runtime has stopped,
  // and its clock with it, so a scripted delay would never end.
  auto answer_released = std::make_shared<std::atomic<bool>>(false);
  service.set_request_hook("GET", "/me", [answer_released] {
    (void)testing::wait_until([&] { return answer_released->load(); }, "the late answer's release");
  });
  // Let go on every way out, so that the service's thread never waits for a test that failed.
  struct Release {
    std::shared_ptr<std::atomic<bool>> flag;
    ~Release() { flag->store(true); }
  } release_on_exit{answer_released};

  setenv("QUARRYLIGHT_CREDENTIAL_TARGET", "QuarryLight/Test/shutdown", 1);
  auto context = build_context_on_config_thread(nullptr);
  ASSERT_TRUE(context);
  auto owned = std::make_unique<HeadlessBackend>();
  HeadlessBackend* backend = owned.get();
  auto app = std::make_unique<platform::App>(std::move(context->shell), std::move(owned));
  ASSERT_TRUE(assemble(*app, {"teamloft"}, read_test_instance()));
  // The loop's first turn: windows, then the setup hook (the tray).
  app->post([&] { app->post([&] { app->exit(-1); }); });
  ASSERT_TRUE(app->run());
  ASSERT_TRUE(backend->tray(kTrayId));
  platform::managed_state<collaboration::CollaborationState>(*app).lock()->current_session =
      collaboration::Session{service.base_url(), "tok", std::nullopt};

  // The announcement stream runs too, refused by its service and waiting to try again.
  testing::FakeService updates_service(testing::FakeScheme::http);
  updates_service.set_route("GET", "/updates/events", testing::json_answer(503, "{}"));
  const updates::AnnouncementStream stream{
      "ws" + updates_service.base_url().substr(4) + "/updates/events", {}};
  ASSERT_TRUE(updates::subscribe_update_events_to(
      platform::Window(*app, "main"), *app, platform::managed_state<Subscription>(*app), stream));

  auto reply = backend->invoke("main", "shared_request", {{"method", "GET"}, {"path", "/me"}});
  // The service has the request and withholds its answer: the request is in flight.
  EXPECT_TRUE(testing::wait_until(
      [&] {
        backend->pump();
        return !service.requests().empty();
      },
      "the request at the service"));
  ASSERT_EQ(service.requests().size(), 1u);
  backend->choose_tray_item(kTrayId, "quit");
  ASSERT_EQ(backend->exit_requests().back(), 0);
  ASSERT_FALSE(reply->has_value()) << (*reply)->json_text;

  EXPECT_EQ(stop_tasks_before_teardown(0), 0);
  EXPECT_TRUE(platform::runtime_context().stopped());
  // Waiting for the announcement task here would never end: no step of it runs again.
  std::atomic<bool> released{false};
  std::thread watchdog([&released] {
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (!released.load()) {
      if (std::chrono::steady_clock::now() > give_up) {
        std::fprintf(stderr, "the application's states were not released within 10 s\n");
        std::_Exit(1);
      }
      std::this_thread::sleep_for(10ms);
    }
  });
  app.reset();
  released.store(true);
  watchdog.join();
  // The answer goes out now. A task still running would read it and answer the page through
  // the freed App and back end; under AddressSanitizer that is a reported use after free. The
  // service's exchange ends once the answer is written and taken in, or refused by a closed
  // connection: after that, nothing of it can reach the client.
  answer_released->store(true);
  EXPECT_TRUE(testing::wait_until([&] { return service.finished_exchanges() == 1; },
                                  "the late answer sent"));
  EXPECT_FALSE(reply->has_value());
}

}  // namespace
}  // namespace teamloft
