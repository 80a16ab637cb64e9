// What a presence report puts on the wire and how its answer is read, through the real client
// (TLS included) against the fake collaboration service; and one report end to end from a lock.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/fake/fake_session_monitor.h"
#include "platform/webview/headless/headless_app.h"
#include "src/collaboration/collaboration.h"
#include "src/session_lock/session_presence.h"
#include "tests/fixtures/fake_service.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace teamloft {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::FakeRoute;
using teamloft::testing::FakeService;
using teamloft::testing::LoggedRequest;
using teamloft::testing::run_task;

// Used both for the route set on the fake service and for picking the reports out of its log, so
// the two can't drift apart.
const std::string kPath = "/me/session-lock";
// The client id is the one the last test gives to Presence, which lets the body built from a real
// lock be compared with this text byte for byte. Key order and spacing matter here too, and the
// two ids have to change together.
const std::string kBody = R"({"clientId":"3b241101-e2bb-4255-8caf-4136c566a962","locked":true})";

// Adds the fake service's own certificate authority to otherwise default settings, so that the
// client's TLS check accepts the fake's certificate.
collaboration::ServiceClientSettings trusting(const FakeService& service) {
  collaboration::ServiceClientSettings settings;
  settings.extra_ca_pem = service.ca_pem();
  return settings;
}

// The presence reports the service received (other tests' probes may reach its port too).
std::vector<LoggedRequest> reports_to(const FakeService& service) {
  std::vector<LoggedRequest> reports;
  for (auto& request : service.requests()) {
    // Matches the target alone. A report sent with a wrong method would still be collected, which
    // is why the first test checks the method separately.
    if (request.target == kPath) reports.push_back(std::move(request));
  }
  return reports;
}

TEST(PresenceReport, IsOnePostWithTheTokenAndTheJsonBody) {
  FakeService service;
  service.set_route("POST", kPath, FakeRoute{204, {}, "", 0ms, 0ms});
  const collaboration::Session session{service.base_url(), "tok-9", "org"};
  EXPECT_TRUE(run_task([&] { return post_session_lock(session, kBody, trusting(service)); }));
  const auto reports = reports_to(service);
  // An assertion that ends the test, since the lines below index the first report.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].method, "POST");
  EXPECT_EQ(reports[0].header("Authorization"), "Bearer tok-9");
  EXPECT_EQ(reports[0].header("Content-Type"), "application/json");
  EXPECT_EQ(reports[0].body, kBody);
}

TEST(PresenceReport, OnlyAnAcceptedAnswerCounts) {
  struct Case {
    FakeRoute route;
    bool accepted;
  };
  // Success needs both a 2xx status and a body that is empty or JSON: 202 with "null" passes, 200
  // with "not json" does not. The redirect counts as a failure in itself.
  const std::vector<Case> cases = {
      {FakeRoute{204, {}, "", 0ms, 0ms}, true},
      {testing::json_answer(200, R"({"ok":true})"), true},
      {testing::json_answer(202, "null"), true},
      {FakeRoute{200, {}, "not json", 0ms, 0ms}, false},
      {testing::json_answer(503, R"({"error":"busy"})"), false},
      {testing::json_answer(401, R"({"error":"Sign in again."})"), false},
      {testing::redirect_answer(307, "/elsewhere"), false},
  };
  FakeService service;
  const collaboration::Session session{service.base_url(), "tok-9", "org"};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each turn replaces the answer for the same path on the same service, so the result belongs
    // to this case alone.
    service.set_route("POST", kPath, cases[i].route);
    EXPECT_EQ(run_task([&] { return post_session_lock(session, kBody, trusting(service)); }),
              cases[i].accepted)
        << "case " << i;
  }
}

TEST(PresenceReport, NoAnswerAndAnUnsendableTokenAreFailures) {
  std::string closed_base;
  {
    // The inner scope destroys this service before its address is used, which leaves a well-formed
    // base URL that nobody answers.
    FakeService gone;
    closed_base = gone.base_url();
  }
  const collaboration::Session unreachable{closed_base, "tok-9", "org"};
  EXPECT_FALSE(run_task([&] { return post_session_lock(unreachable, kBody, {}); }));

  FakeService service;
  service.set_route("POST", kPath, FakeRoute{204, {}, "", 0ms, 0ms});
  // The line break in the token would end the Authorization header early and begin a second one.
  // The route would answer 204, so a false result can only come from the client's side.
  const collaboration::Session injected{service.base_url(), "tok\r\nX-Evil: 1", "org"};
  EXPECT_FALSE(run_task([&] { return post_session_lock(injected, kBody, trusting(service)); }));
  // Shows that the request was given up before it was sent, not merely answered badly.
  EXPECT_TRUE(reports_to(service).empty());
}

TEST(PresenceReport, ALockIsReportedToTheSignedInService) {
  FakeService service;
  service.set_route("POST", kPath, FakeRoute{204, {}, "", 0ms, 0ms});
  auto monitor = std::make_shared<platform::FakeSessionMonitor>();
  {
    // The inner scope takes the shell down before the final count, so the log is read once the app
    // is gone.
    platform::headless::HeadlessApp shell;
    auto state = std::make_shared<collaboration::CollaborationState>();
    // A signed-in session has to be in place before the lock, because the report takes its address
    // and token from there.
    state->lock()->current_session = collaboration::Session{service.base_url(), "tok-9", "org"};
    ASSERT_TRUE(shell.app->manage(state));
    ASSERT_TRUE(
        shell.app->manage(std::make_shared<Presence>("3b241101-e2bb-4255-8caf-4136c566a962")));
    ASSERT_TRUE(shell.open("main"));
    PresenceEnvironment environment;
    environment.monitor = monitor;
    const auto settings = trusting(service);
    // The sender keeps its own copy of the settings. The local one is declared after the shell and
    // is therefore destroyed before it.
    environment.send = [settings](collaboration::Session session, std::string body) {
      return post_session_lock(std::move(session), std::move(body), settings);
    };
    start_session_presence(*shell.app, environment);
    ASSERT_TRUE(monitor->send(platform::SessionEvent::Locked));
    shell.backend->pump();
    // The report travels over a real connection, so its arrival is waited for instead of being
    // expected right after the pump.
    EXPECT_TRUE(teamloft::testing::wait_until([&] { return !reports_to(service).empty(); },
                                              "the report the lock causes"));
  }
  const auto reports = reports_to(service);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].header("Authorization"), "Bearer tok-9");
  EXPECT_EQ(reports[0].body, kBody);
}

}  // namespace
}  // namespace teamloft
