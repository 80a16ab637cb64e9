// Selecting and leaving an organization against the fake service, whose event sockets are
// passed on to the fake WebSocket endpoint, with the memory credential store and the in-memory
// shell.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/fake/memory_credential_store.h"
#include "platform/webview/headless/headless_app.h"
#include "src/collaboration/organization_events.h"
#include "src/collaboration/organization_selection.h"
#include "src/collaboration/remembered_session.h"
#include "src/collaboration/sign_in_store.h"
#include "tests/collaboration/run_task.h"
#include "tests/collaboration/serve_until.h"
#include "tests/fixtures/fake_service.h"
#include "tests/fixtures/fake_websocket.h"
#include "tests/fixtures/wait.h"

namespace teamloft::collaboration {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using teamloft::testing::FakeScheme;
using teamloft::testing::FakeService;
using teamloft::testing::FakeWebSocketServer;
using teamloft::testing::json_answer;
using teamloft::testing::run_task;
using teamloft::testing::WebSocketScript;
using Step = teamloft::testing::WebSocketStep;

// The two ids differ in spelling on purpose. This one is plain lower-case, while kOrgB has braces
// and capitals, so any rewriting of an id on its way to memory, keyring, path or event would show.
const std::string kOrgA = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kOrgB = "{7C9E6679-7425-40DE-944B-E07FC1F90AE7}";
// In a path each brace becomes three characters, "{" as %7B and "}" as %7D, and the capitals stay
// as they are.
const std::string kOrgBOnTheWire = "%7B7C9E6679-7425-40DE-944B-E07FC1F90AE7%7D";
const std::string kTarget(kSignInTarget);

// Runs the real selection code over real loopback connections. Tests watch four places: the state
// in memory, the credential store, the requests at the service and the events at the window.
// Members are destroyed in reverse order of declaration, so what borrows or connects to something
// stands after it.
class OrganizationSelection : public ::testing::Test {
 protected:
  // Leaves every test signed in with no organization chosen and both workspace checks answering
  // 200. A test that needs another answer replaces the route or the session.
  OrganizationSelection() {
    service_.pass_websockets_to(sockets_.port());
    for (const auto& path :
         {workspace_path(kOrgA), "/organizations/" + kOrgBOnTheWire + "/workspace"}) {
      service_.set_route("GET", path, json_answer(200, R"({"name":"Workspace"})"));
    }
    // Each connection says hello, then stays open and silent.
    WebSocketScript hello;
    // The id here matches neither organization. hello() expects the selected id in its place, so a
    // match at the window proves that the stream tags events itself and does not pass on the
    // service's id.
    hello.steps = {Step::text(R"({"type":"hello","organizationId":"from-service"})")};
    sockets_.set_script(hello);
    EXPECT_TRUE(shell_.open("main"));
    EXPECT_TRUE(backend().invoke_and_wait("main", "plugin:event|listen",
                                          {{"event", kCollaborationEvent}, {"handler", 1}}));
    state_.lock()->current_session = signed_in();
  }
  // Releases the keyring first, so that a save still held there can end, then drops the stream and
  // pumps the backend. This body runs before any member is destroyed, so the sockets, the shell
  // and the state are all still there.
  ~OrganizationSelection() override {
    store_.hold(false);
    state_.lock()->events_task.reset();
    backend().pump();
  }

  Session signed_in() const { return Session{service_.base_url(), "tok-1", std::nullopt}; }
  platform::headless::HeadlessBackend& backend() { return *shell_.backend; }
  bool serve_until(const std::function<bool()>& done, std::string_view what) {
    return teamloft::testing::serve_until(backend(), done, what);
  }

  // The workspace check and the event socket are set up separately, yet both connect to the same
  // TLS service, so each needs the test CA.
  CollaborationServices services() {
    CollaborationServices services;
    services.credentials = &keyring_;
    services.requests.client.extra_ca_pem = service_.ca_pem();
    services.requests.client.timeout = 5s;
    services.event_socket.extra_ca_pem = service_.ca_pem();
    return services;
  }

  // Flattens the result to "value <json>" or "error <text>", so that one string comparison covers
  // both the outcome and its exact wording.
  std::string select(const std::string& org) {
    auto services = this->services();
    auto result = run_task(
        [this, org, services] { return select_organization(*shell_.app, org, state_, services); });
    return result ? "value " + result->dump() : "error " + result.error_text();
  }
  std::string leave() {
    auto result = run_task([this] { return leave_organization(state_, keyring_); });
    return result ? "value " + result->dump() : "error " + result.error_text();
  }

  // Starts a selection as a task of its own; its answer comes through the future.
  std::future<std::string> select_in_background(const std::string& org) {
    // A std::promise can only be moved. Holding it through a shared_ptr keeps the closure
    // copyable.
    auto answer = std::make_shared<std::promise<std::string>>();
    auto future = answer->get_future();
    background_.push_back(
        platform::spawn_task([this, org, services = services(), answer]() -> platform::Task<void> {
          auto result = co_await select_organization(*shell_.app, org, state_, services);
          answer->set_value(result ? "value " + result->dump() : "error " + result.error_text());
        }));
    return future;
  }

  // Counts checks for either organization by the end of the path; event sockets end in "/events"
  // and stay out of the count.
  std::size_t workspace_checks() const {
    std::size_t count = 0;
    for (const auto& request : service_.requests()) {
      if (request.target.ends_with("/workspace")) ++count;
    }
    return count;
  }
  // Hands out a copy of the handle, so a test can still watch a stream after the state has dropped
  // or replaced it. Comparing two handles tells whether the same task is still in place.
  std::optional<platform::TaskHandle> stream() {
    auto guard = state_.lock();
    if (!guard->events_task) return std::nullopt;
    return guard->events_task->handle();
  }
  // Needs a session: the optional is dereferenced unchecked, so tests that sign out must not call
  // this afterwards.
  std::optional<std::string> selected() { return state_.lock()->current_session->organization_id; }
  // Reads the store directly and not through the lane, so it shows what was really written, even
  // while the lane is stuck. An entry that does not parse fails the test as well as giving
  // nullopt.
  std::optional<Session> remembered() {
    const auto entries = store_.entries();
    const auto found = entries.find(kTarget);
    if (found == entries.end()) return std::nullopt;
    auto session = parse_saved_session(found->second.blob);
    EXPECT_TRUE(session);
    return session ? std::optional(*session) : std::nullopt;
  }
  // The service's "hello" as the window receives it for `org`.
  static Json hello(const std::string& org) {
    return Json{{"organizationId", org}, {"type", "hello"}};
  }
  std::vector<Json> events() {
    std::vector<Json> payloads;
    for (const auto& delivered : backend().window("main")->events) {
      payloads.push_back(Json::parse(delivered.payload_json));
    }
    return payloads;
  }
  // Searches everything delivered since the window opened, so an event from an earlier selection
  // of the same organization also satisfies it.
  bool heard(const Json& payload) {
    return serve_until(
        [&] {
          const auto seen = events();
          return std::find(seen.begin(), seen.end(), payload) != seen.end();
        },
        "an event at the window");
  }
  bool ended(const platform::TaskHandle& task) {
    return serve_until([&] { return task.finished(); }, "the stream's end");
  }

  FakeWebSocketServer sockets_{FakeScheme::http};
  FakeService service_;
  platform::MemoryCredentialStore store_;
  // Borrows store_, which therefore has to be declared before it.
  platform::CredentialLane keyring_{platform::borrowed_store(store_)};
  platform::headless::HeadlessApp shell_;
  CollaborationState state_;
  // Selections started in the background, ended before what they use goes.
  std::vector<platform::OwnedTask> background_;
};

TEST_F(OrganizationSelection, ChecksRecordsSavesAndStartsTheStreamWithTheIdAsSent) {
  EXPECT_EQ(select(kOrgB), "value null");
  const auto checks =
      service_.requests_to("GET", "/organizations/" + kOrgBOnTheWire + "/workspace");
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].header("Authorization"), "Bearer tok-1");
  // Memory keeps the braces and capitals; the percent-encoded form belongs to the paths alone.
  EXPECT_EQ(selected(), kOrgB);
  Session expected = signed_in();
  expected.organization_id = kOrgB;
  EXPECT_EQ(remembered(), expected);
  ASSERT_TRUE(stream());

  // The stream reaches the socket on the service's own base and tags with the id as sent.
  ASSERT_TRUE(heard(hello(kOrgB)));
  // The window hears a status before the connection's first message, and that status already
  // carries the selected id.
  EXPECT_EQ(events().front(), stream_status("reconnecting", kOrgB));
  ASSERT_EQ(sockets_.attempts().size(), 1u);
  EXPECT_EQ(sockets_.attempts()[0].target, "/organizations/" + kOrgBOnTheWire + "/events");
  // The endpoint says hello on its own, so a hello at the window does not prove that the client's
  // token message has arrived there yet.
  ASSERT_TRUE(serve_until([&] { return !sockets_.received_texts().empty(); },
                          "the token message at the endpoint"));
  EXPECT_EQ(sockets_.received_texts(), std::vector<std::string>{R"({"token":"tok-1"})"});
}

TEST_F(OrganizationSelection, AFailedSelectionChangesNothing) {
  ASSERT_EQ(select(kOrgA), "value null");
  const auto running = stream();
  const auto remembered_before = remembered();
  // `requested` says whether the case should get as far as the service; an id that fails the
  // format check should not.
  struct Case {
    std::string name, org;
    teamloft::testing::FakeRoute answer;
    std::string result;
    bool requested;
  };
  // The first id is one digit short: its last group has 11 digits where a UUID has 12. The 403 and
  // 401 show the service's own text, while a body that is not JSON gets a fixed sentence whatever
  // its status.
  const std::vector<Case> cases = {
      {"not a UUID",
       "0f8fad5b-d9cb-469f-a165-70867728950",
       {},
       "error Invalid organization.",
       false},
      {"refused", kOrgB, json_answer(403, R"({"error":"You are not a member."})"),
       "error You are not a member.", true},
      {"token rejected", kOrgB, json_answer(401, R"({"error":"Sign in again."})"),
       "error Sign in again.", true},
      {"not JSON", kOrgB, json_answer(500, "oops"),
       "error The service returned an invalid response.", true},
  };
  // Starts at 1 from the selection above, stays 1 for the malformed id, then goes to 2, 3 and 4.
  // The cases share one state, so each also relies on the one before having changed nothing.
  std::size_t requests = workspace_checks();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    service_.set_route("GET", "/organizations/" + kOrgBOnTheWire + "/workspace", c.answer);
    EXPECT_EQ(select(c.org), c.result);
    if (c.requested) ++requests;
    EXPECT_EQ(workspace_checks(), requests);
    EXPECT_EQ(selected(), kOrgA);
    EXPECT_EQ(remembered(), remembered_before);
    EXPECT_EQ(stream(), running);
    EXPECT_FALSE(running->finished());
  }
}

TEST_F(OrganizationSelection, UnreachableOrSignedOutServicesAreNotAsked) {
  EXPECT_EQ(select("not-an-id"), "error Invalid organization.");
  // This base is not the fake service's, so the check fails on connecting and the request log
  // below stays empty.
  state_.lock()->current_session = Session{"https://127.0.0.1:1", "tok-1", std::nullopt};
  EXPECT_EQ(select(kOrgA), "error Cannot reach the service.");
  state_.lock()->current_session.reset();
  EXPECT_EQ(select(kOrgA), "error Sign in to continue.");
  EXPECT_TRUE(service_.requests().empty());
  EXPECT_FALSE(stream());
  EXPECT_TRUE(store_.entries().empty());
}

TEST_F(OrganizationSelection, ANewSelectionStartsItsStreamThenStopsThePrevious) {
  ASSERT_EQ(select(kOrgA), "value null");
  ASSERT_TRUE(heard(hello(kOrgA)));
  // Copied before the next selection, which puts another task in the state.
  const auto first = *stream();
  EXPECT_EQ(select(kOrgB), "value null");
  EXPECT_TRUE(ended(first));
  ASSERT_TRUE(heard(hello(kOrgB)));
  EXPECT_NE(*stream(), first);
  EXPECT_EQ(selected(), kOrgB);
  // The stopped stream said nothing more: no "disconnected" for the first organization.
  for (const auto& payload : events()) {
    EXPECT_NE(payload, stream_status("disconnected", kOrgA));
  }
  // Selecting the same organization again runs the whole command again.
  EXPECT_EQ(select(kOrgB), "value null");
  EXPECT_EQ(service_.requests_to("GET", "/organizations/" + kOrgBOnTheWire + "/workspace").size(),
            2u);
  // One write for each selection: the first organization, the second, and the second again.
  // Choosing the current one is not skipped.
  EXPECT_EQ(store_.write_count(), 3);
}

// The new id goes into memory before the save and is not taken back when the save fails. The
// stream is switched only after a good save, so memory names the second organization while keyring
// and stream stay with the first.
TEST_F(OrganizationSelection, AFailedSaveKeepsTheNewIdInMemoryAndTheStreamsAsTheyAre) {
  ASSERT_EQ(select(kOrgA), "value null");
  ASSERT_TRUE(heard(hello(kOrgA)));
  const auto running = stream();
  store_.fail_writes(true);
  const auto attempts = sockets_.attempts().size();
  EXPECT_EQ(select(kOrgB), "error " + std::string(kCouldNotRememberSecurely));
  EXPECT_EQ(selected(), kOrgB);
  EXPECT_EQ(remembered()->organization_id, kOrgA);
  EXPECT_EQ(stream(), running);
  EXPECT_FALSE(running->finished());
  // Gives a wrongly started stream a chance to run, so that the unchanged count of attempts means
  // something.
  backend().pump();
  EXPECT_EQ(sockets_.attempts().size(), attempts);
}

TEST_F(OrganizationSelection, SigningOutDuringTheCheckStillStartsARegisteredStream) {
  // The hook signs out while the check is under way: the request has already gone out with the
  // token, and its answer is still to come.
  service_.set_request_hook("GET", workspace_path(kOrgA),
                            [this] { state_.lock()->current_session.reset(); });
  EXPECT_EQ(select(kOrgA), "value null");
  EXPECT_FALSE(state_.lock()->current_session);
  // With no session left there is nothing to record the id in and nothing to save, yet the command
  // still answers null.
  EXPECT_EQ(store_.write_count(), 0);
  ASSERT_TRUE(stream());
  // The stream runs with the base and token the check used.
  ASSERT_TRUE(heard(hello(kOrgA)));
  ASSERT_TRUE(serve_until([&] { return !sockets_.received_texts().empty(); },
                          "the token message at the endpoint"));
  EXPECT_EQ(sockets_.received_texts()[0], R"({"token":"tok-1"})");
}

// The lock is found broken after the check; no stream may start then, since nothing could
// ever stop it.
TEST_F(OrganizationSelection, ABrokenLockAfterTheCheckStartsNoStream) {
  service_.set_request_hook("GET", workspace_path(kOrgA), [this] { state_.mark_broken(); });
  EXPECT_EQ(select(kOrgA), "error Connection is busy.");
  // A broken state still hands out a guard here, which lets the test read what the refused step
  // left behind.
  auto guard = state_.lock();
  EXPECT_FALSE(guard->events_task);
  EXPECT_FALSE(guard->current_session->organization_id);
  EXPECT_EQ(store_.write_count(), 0);
  backend().pump();
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(sockets_.attempts().empty());
}

TEST_F(OrganizationSelection, LeavingStopsTheStreamAndClearsTheSelection) {
  ASSERT_EQ(select(kOrgA), "value null");
  ASSERT_TRUE(heard(hello(kOrgA)));
  const auto running = *stream();
  EXPECT_EQ(leave(), "value null");
  EXPECT_TRUE(ended(running));
  EXPECT_FALSE(stream());
  EXPECT_FALSE(selected());
  // Leaving writes the session back without an organization; it does not delete the entry, so the
  // sign-in itself stays remembered.
  EXPECT_EQ(remembered(), signed_in());
  backend().pump();
  // The last event is still the hello, so a stream stopped on purpose sends no closing status.
  EXPECT_EQ(events().back(), hello(kOrgA));

  // Not signed in and no stream: null, and nothing is written.
  state_.lock()->current_session.reset();
  const int writes = store_.write_count();
  EXPECT_EQ(leave(), "value null");
  EXPECT_EQ(store_.write_count(), writes);
}

// Unlike selecting, leaving does not make the stream depend on the save: the stream ends and
// memory is cleared even though the keyring still names the organization.
TEST_F(OrganizationSelection, LeavingStopsTheStreamEvenWhenTheSaveFails) {
  ASSERT_EQ(select(kOrgA), "value null");
  const auto running = *stream();
  store_.fail_writes(true);
  EXPECT_EQ(leave(), "error " + std::string(kCouldNotRememberSecurely));
  EXPECT_TRUE(ended(running));
  EXPECT_FALSE(selected());
  EXPECT_EQ(remembered()->organization_id, kOrgA);
}

TEST_F(OrganizationSelection, LeavingWithABrokenLockIsBusyAndChangesNothing) {
  ASSERT_EQ(select(kOrgA), "value null");
  const auto running = *stream();
  state_.mark_broken();
  EXPECT_EQ(leave(), "error Connection is busy.");
  EXPECT_FALSE(running.finished());
  EXPECT_EQ(selected(), kOrgA);
  // The refused leave did not stop the stream, so the test ends it through its own handle.
  platform::abort_task(running);
}

// A keyring that stops answering: each save ends with the store's own sentence once the lane's
// bound passes, and leaves the session as a refused save does.
TEST_F(OrganizationSelection, AKeyringThatStopsAnsweringFailsEachSaveAtTheBound) {
  ASSERT_EQ(select(kOrgA), "value null");
  ASSERT_TRUE(heard(hello(kOrgA)));
  const auto running = stream();
  const int writes = store_.write_count();
  store_.hold(true);
  {
    // On the virtual clock the bound passes without a real wait, and the elapsed time can be
    // compared exactly.
    platform::VirtualClockScope clock;
    EXPECT_EQ(select(kOrgB), "error " + std::string(kCouldNotRememberSecurely));
    EXPECT_EQ(clock.elapsed(), platform::kCredentialCallBound);
    EXPECT_EQ(selected(), kOrgB);
    EXPECT_EQ(remembered()->organization_id, kOrgA);
    EXPECT_EQ(stream(), running);
    EXPECT_FALSE(running->finished());

    EXPECT_EQ(leave(), "error " + std::string(kCouldNotRememberSecurely));
    // The leave waits out a full bound of its own, so the total is two.
    EXPECT_EQ(clock.elapsed(), 2 * platform::kCredentialCallBound);
    EXPECT_TRUE(ended(*running));
    EXPECT_FALSE(stream());
    EXPECT_FALSE(selected());
    EXPECT_EQ(remembered()->organization_id, kOrgA);
  }
  // Only the first save reached the keyring; the leave's gave up before it began.
  EXPECT_EQ(store_.held_calls(), 1);
  store_.hold(false);
  // The held save is made late, and the session as memory holds it (no organization) is written
  // over it.
  ASSERT_TRUE(teamloft::testing::wait_until([&] { return store_.write_count() == writes + 2; },
                                            "the held save and the rewrite after it"));
  EXPECT_EQ(remembered(), signed_in());
  EXPECT_EQ(leave(), "value null");
  EXPECT_EQ(remembered(), signed_in());
}

// While a save waits for the keyring, the state's lock is free: a reader of the session (a page
// request, the device names) is answered at once.
TEST_F(OrganizationSelection, ReadersOfTheSessionGoOnWhileASaveWaitsForTheKeyring) {
  store_.hold(true);
  auto selection = select_in_background(kOrgA);
  // Waits until the save is really inside the store; a reader started sooner could finish before
  // there was anything to wait for.
  ASSERT_TRUE(teamloft::testing::wait_until([&] { return store_.held_calls() == 1; },
                                            "the selection's save at the keyring"));
  auto reader = std::async(std::launch::async, [this] { return signed_in_session(state_); });
  const bool answered = reader.wait_for(10s) == std::future_status::ready;
  // Released before the assertion, because a failed ASSERT leaves the function and the future from
  // std::async then blocks until its thread ends.
  store_.hold(false);
  ASSERT_TRUE(answered) << "the reader waited for the keyring";
  // The reader already sees the new id, since memory is updated before the save.
  EXPECT_EQ(reader.get()->organization_id, kOrgA);
  ASSERT_EQ(selection.wait_for(60s), std::future_status::ready);
  EXPECT_EQ(selection.get(), "value null");
}

// Two selections overlap while the keyring is slow: their record steps take turns in the order
// they came, so the one that came last is selected, remembered and streaming.
TEST_F(OrganizationSelection, OverlappingSelectionsKeepTheRememberedOrganizationWithTheStream) {
  store_.hold(true);
  auto first = select_in_background(kOrgA);
  // Fixes the order: the first selection is in its save before the second one starts.
  ASSERT_TRUE(teamloft::testing::wait_until([&] { return store_.held_calls() == 1; },
                                            "the first selection's save at the keyring"));
  auto second = select_in_background(kOrgB);
  // The checks do not wait in line; the second is answered while the first selection's save is
  // still held.
  ASSERT_TRUE(teamloft::testing::wait_until([&] { return workspace_checks() == 2; },
                                            "both selections' workspace checks"));
  // One save at a time: the second selection waits for its turn, not in the keyring.
  ASSERT_TRUE(teamloft::testing::wait_until([&] { return state_.steps.places_waiting() == 1; },
                                            "the second selection's place in the line"));
  EXPECT_EQ(store_.held_calls(), 1);
  EXPECT_EQ(store_.write_count(), 0);
  store_.hold(false);
  ASSERT_EQ(first.wait_for(60s), std::future_status::ready);
  ASSERT_EQ(second.wait_for(60s), std::future_status::ready);
  EXPECT_EQ(first.get(), "value null");
  EXPECT_EQ(second.get(), "value null");
  EXPECT_EQ(selected(), kOrgB);
  EXPECT_EQ(remembered()->organization_id, kOrgB);
  // Both saves were made, the first organization's and then the second's, so the last write agrees
  // with memory.
  EXPECT_EQ(store_.write_count(), 2);
  const auto running = stream();
  ASSERT_TRUE(running);
  EXPECT_FALSE(running->finished());
  // The handle alone does not tell whose stream it is; the tagged hello does.
  ASSERT_TRUE(heard(hello(kOrgB)));
}

}  // namespace
}  // namespace teamloft::collaboration
