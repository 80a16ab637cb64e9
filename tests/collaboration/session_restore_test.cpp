// Restoring the remembered sign-in and signing out, against the fake service and the memory
// credential store.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/system/fake/memory_credential_store.h"
#include "platform/system/fake/recording_browser.h"
#include "src/collaboration/session_restore.h"
#include "src/collaboration/sign_in_store.h"
#include "tests/collaboration/run_task.h"
#include "tests/fixtures/fake_service.h"

namespace teamloft::collaboration {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using teamloft::testing::FakeRoute;
using teamloft::testing::FakeService;
using teamloft::testing::json_answer;
using teamloft::testing::run_task;

// The entry that restoring reads. Tests write to it directly, so they can plant records that the
// program itself would not save.
const std::string kTarget(kSignInTarget);

// GoogleTest builds a new fixture for each test, so the service, the store and the session state
// start afresh and no test depends on another's leftovers.
class SessionRestore : public ::testing::Test {
 protected:
  // The result holds plain pointers to fixture members, so it must not outlive the fixture.
  CollaborationServices services() {
    CollaborationServices services;
    services.credentials = &keyring_;
    services.browser = &browser_;
    // Lets the client verify the fake service's certificate, which no public authority has signed.
    services.requests.client.extra_ca_pem = service_.ca_pem();
    // Keeps a request that gets no answer short in real time. SessionTiming builds its own
    // services without this setting, because it measures the limits of 5 and 20 seconds.
    services.requests.client.timeout = 2s;
    return services;
  }

  // Goes straight to the store and not through the lane. A failed assertion here leaves only this
  // helper, and the test body would go on.
  void remember(const std::string& blob) { ASSERT_TRUE(store_.write(kTarget, "Teamloft", blob)); }
  // The organization is a Json value so that a test can pass nullptr and get a JSON null in the
  // record, which restoring reads as no organization.
  void remember(const std::string& base, const std::string& token, const Json& org) {
    remember(Json{{"base", base}, {"token", token}, {"organization_id", org}}.dump());
  }

  // Folds both outcomes into one string, so a single comparison checks success or failure together
  // with its text. The local variable hides the method of the same name, hence the explicit this.
  std::string restore() {
    auto services = this->services();
    auto result = run_task([this, services] { return restore_session(state_, services); });
    return result ? "value " + result->dump() : "error " + result.error_text();
  }
  // Success reads "value null", as signing out has nothing to return.
  std::string disconnect() {
    auto services = this->services();
    auto result = run_task([this, services] { return disconnect_session(state_, services); });
    return result ? "value " + result->dump() : "error " + result.error_text();
  }

  // A task that stands for a running event stream.
  platform::OwnedTask stream() {
    // An hour is far longer than a test runs, so if this task has finished, something stopped it.
    // Under a virtual clock the sleep would end early, and the keyring test therefore builds its
    // own stream.
    return platform::spawn_task([]() -> platform::Task<void> { co_await platform::sleep_for(1h); });
  }

  FakeService service_;
  platform::MemoryCredentialStore store_;
  // Borrows store_, so it must be declared after it: members are destroyed in reverse order, and
  // the lane then goes first.
  platform::CredentialLane keyring_{platform::borrowed_store(store_)};
  platform::RecordingBrowser browser_;
  // Declared last and so destroyed first, together with any stream task still kept in it.
  CollaborationState state_;
};

// Shows what is normalized and what is not: the host becomes lowercase and the spaces and final
// slash go, while the organization id keeps its braces and capitals.
TEST_F(SessionRestore, InstallsTheCheckedBaseAndAnswersTheAccount) {
  // Written by hand with spaces and a final "/": the checked form is what gets installed.
  remember("  " + service_.base_url("LOCALHOST") + "/ ", "tok-1",
           "{0F8FAD5B-D9CB-469F-A165-70867728950E}");
  service_.set_route("GET", "/me", json_answer(200, R"({"id":"u1","name":"Ada"})"));
  const std::string base = service_.base_url("localhost");
  EXPECT_EQ(
      restore(),
      R"(value {"baseUrl":")" + base +
          R"(","organizationId":"{0F8FAD5B-D9CB-469F-A165-70867728950E}","user":{"id":"u1","name":"Ada"}})");
  // Has to be an ASSERT, since the next line indexes the first request.
  ASSERT_EQ(service_.requests().size(), 1u);
  EXPECT_EQ(service_.requests()[0].header("Authorization"), "Bearer tok-1");
  const Session expected{base, "tok-1", "{0F8FAD5B-D9CB-469F-A165-70867728950E}"};
  EXPECT_EQ(state_.lock()->current_session, expected);
  EXPECT_EQ(store_.entries().size(), 1u);
}

// A 204 has no body to read an account from, so the user is null, yet the restore still counts as
// a success and replaces the session of another service.
TEST_F(SessionRestore, ReplacesASignedInSessionAndStartsNoStream) {
  state_.lock()->current_session = Session{"https://other.example", "tok-0", std::nullopt};
  remember(service_.base_url(), "tok-1", nullptr);
  service_.set_route("GET", "/me", json_answer(204, ""));
  EXPECT_EQ(restore(), R"(value {"baseUrl":")" + service_.base_url() +
                           R"(","organizationId":null,"user":null})");
  auto guard = state_.lock();
  EXPECT_EQ(guard->current_session, (Session{service_.base_url(), "tok-1", std::nullopt}));
  EXPECT_FALSE(guard->events_task);
}

// With no record there is nothing to check, so the session already in memory stays. Compare the
// 401 case, which also answers null but clears it.
TEST_F(SessionRestore, NothingRememberedAnswersNullAndSendsNothing) {
  const Session signed_in{"https://other.example", "tok-0", std::nullopt};
  state_.lock()->current_session = signed_in;
  EXPECT_EQ(restore(), "value null");
  EXPECT_TRUE(service_.requests().empty());
  EXPECT_EQ(state_.lock()->current_session, signed_in);
}

// Covers text that is not JSON, an object without a token, an array and an empty record. Each is
// removed, so the next start does not stumble over it again.
TEST_F(SessionRestore, AnUnreadableRecordIsForgotten) {
  for (const std::string blob : {"not json", R"({"base":"x"})", "[1,2,3,4]", ""}) {
    SCOPED_TRACE(blob);
    remember(blob);
    EXPECT_EQ(restore(), "value null");
    EXPECT_TRUE(store_.entries().empty());
  }
  // The loop left the store empty, so a record is needed again before the removal can fail. The
  // failure is then reported instead of null.
  remember("not json");
  store_.fail_removes(true);
  EXPECT_EQ(restore(), "error Windows could not forget the remembered sign-in.");
  EXPECT_TRUE(service_.requests().empty());
}

TEST_F(SessionRestore, A401ForgetsTheSignInAndLeavesTheStreamRunning) {
  remember(service_.base_url(), "tok-1", "org");
  service_.set_route("GET", "/me", json_answer(401, R"({"error":"Expired."})"));
  auto owned_stream = stream();
  // Taken before the owner is moved into the state, because owned_stream can no longer be asked
  // about the task afterwards.
  const platform::TaskHandle running = owned_stream;
  {
    // The inner block releases the lock before restore() runs, which needs the same state.
    auto guard = state_.lock();
    guard->current_session = Session{"https://other.example", "tok-0", std::nullopt};
    guard->events_task = std::move(owned_stream);
  }
  EXPECT_EQ(restore(), "value null");
  EXPECT_TRUE(store_.entries().empty());
  auto guard = state_.lock();
  // The session cleared is the one in memory, although it belonged to another service than the
  // record that was refused.
  EXPECT_FALSE(guard->current_session);
  ASSERT_TRUE(guard->events_task);
  EXPECT_FALSE(running.finished());
  // Ends the hour-long sleep now that the stream is known to have survived.
  platform::abort_task(running);
}

// Fixes the order of the steps: the stored copy goes first and the session is cleared only after
// that succeeds, so a failed removal leaves memory as it was.
TEST_F(SessionRestore, A401WhoseForgettingFailsChangesNothingElse) {
  remember(service_.base_url(), "tok-1", nullptr);
  service_.set_route("GET", "/me", json_answer(401, "{}"));
  const Session signed_in{"https://other.example", "tok-0", std::nullopt};
  state_.lock()->current_session = signed_in;
  store_.fail_removes(true);
  EXPECT_EQ(restore(), "error Windows could not forget the remembered sign-in.");
  EXPECT_EQ(state_.lock()->current_session, signed_in);
}

// The answer given to GET /me and the sentence it should lead to, without the "error " that
// restore() puts in front.
struct FailureCase {
  FakeRoute me;
  std::string expected;
};

// Uses WithParamInterface because SessionRestore already derives from Test; TestWithParam would
// bring in a second Test base.
class RestoreFailures : public SessionRestore, public ::testing::WithParamInterface<FailureCase> {};

// Only a 401 speaks against the sign-in itself. After these answers the copy stays, so a later
// restore can try again.
TEST_P(RestoreFailures, KeepTheRememberedCopy) {
  remember(service_.base_url(), "tok-1", nullptr);
  service_.set_route("GET", "/me", GetParam().me);
  EXPECT_EQ(restore(), "error " + GetParam().expected);
  EXPECT_EQ(store_.entries().size(), 1u);
  EXPECT_FALSE(state_.lock()->current_session);
}

// A 403 passes on the service's own sentence, a 500 without one gets a general sentence, and a 200
// whose body is not JSON counts as a failure too.
INSTANTIATE_TEST_SUITE_P(
    Sentences, RestoreFailures,
    ::testing::Values(
        FailureCase{json_answer(403, R"({"error":"Account locked."})"), "Account locked."},
        FailureCase{json_answer(500, "{}"), "The service could not complete this request."},
        FailureCase{json_answer(200, "<html>"), "The service returned an invalid response."}));

TEST_F(SessionRestore, RefusedBasesAndUnreachableServicesKeepTheCopy) {
  remember("http://example.com", "tok-1", nullptr);
  EXPECT_EQ(restore(), "error Use an HTTPS service URL, or HTTP on localhost for development.");
  // The right port on another loopback address, so the base passes the check and the failure comes
  // from the connection.
  remember("https://127.0.0.2:" + std::to_string(service_.port()), "tok-1", nullptr);
  EXPECT_EQ(restore(),
            "error Could not reconnect to your saved account. Check the service and try again.");
  EXPECT_EQ(store_.entries().size(), 1u);
  store_.fail_reads(true);
  EXPECT_EQ(restore(), "error Windows could not read the remembered sign-in.");
}

// The account request is set to succeed, so what fails is the step that would store the session.
TEST_F(SessionRestore, ABrokenLockInstallsNothing) {
  remember(service_.base_url(), "tok-1", nullptr);
  service_.set_route("GET", "/me", json_answer(200, "{}"));
  state_.mark_broken();
  EXPECT_EQ(restore(), "error Connection is busy.");
  EXPECT_FALSE(state_.lock()->current_session);
}

TEST_F(SessionRestore, DisconnectForgetsStopsClearsThenLogsOut) {
  remember(service_.base_url(), "tok-1", "org");
  service_.set_route("POST", "/auth/logout", json_answer(500, "{}"));
  auto owned_stream = stream();
  const platform::TaskHandle running = owned_stream;
  // Shared with the state, so the test can tell both that the same flag is still there and that
  // nobody raised it.
  const auto cancel = std::make_shared<std::atomic<bool>>(false);
  {
    auto guard = state_.lock();
    guard->current_session = Session{service_.base_url(), "tok-1", "org"};
    guard->events_task = std::move(owned_stream);
    guard->google_cancel = cancel;
  }
  // The logout is answered with 500 and the result is still null: signing out here does not depend
  // on the service's consent.
  EXPECT_EQ(disconnect(), "value null");
  // Waits for the stopped stream to wind down; left alone it would sleep for an hour.
  platform::join_task_blocking(running, std::chrono::seconds(60));
  EXPECT_TRUE(store_.entries().empty());
  auto guard = state_.lock();
  EXPECT_FALSE(guard->current_session);
  EXPECT_FALSE(guard->events_task);
  ASSERT_TRUE(guard->google_cancel);  // a running Google sign-in goes on
  EXPECT_EQ(*guard->google_cancel, cancel);
  EXPECT_FALSE(cancel->load());
  const auto logouts = service_.requests_to("POST", "/auth/logout");
  ASSERT_EQ(logouts.size(), 1u);
  // The request still carries the old token, although the session is gone from the state by the
  // end.
  EXPECT_EQ(logouts[0].header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(logouts[0].body, "");
}

// The stored record holds a token, but a logout is sent only for a session in memory; the record
// is just removed.
TEST_F(SessionRestore, DisconnectWithoutASessionSendsNothing) {
  remember(service_.base_url(), "tok-1", nullptr);
  EXPECT_EQ(disconnect(), "value null");
  EXPECT_TRUE(store_.entries().empty());
  EXPECT_TRUE(service_.requests().empty());
}

// Plain HTTP, so no certificate has to be passed on. Both routes hold back their answer, which
// leaves the client's own limit to end the wait.
TEST(SessionTiming, DisconnectWaitsFiveSecondsForTheLogoutAndRestoreTwenty) {
  FakeService service(teamloft::testing::FakeScheme::http);
  auto never = json_answer(204, "");
  never.head_delay = 1h;  // for this test, never
  service.set_route("POST", "/auth/logout", never);
  service.set_route("GET", "/me", never);
  platform::MemoryCredentialStore store;
  platform::CredentialLane keyring{platform::borrowed_store(store)};
  CollaborationServices services;
  services.credentials = &keyring;
  CollaborationState state;
  state.lock()->current_session = Session{service.base_url(), "tok-1", std::nullopt};

  platform::VirtualClockScope clock;
  auto result = run_task([&] { return disconnect_session(state, services); });
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->is_null());
  // The time that passed is the whole logout limit, and running into it is not an error: the
  // result is null and the session is cleared.
  EXPECT_EQ(clock.elapsed(), 5s);
  EXPECT_FALSE(state.lock()->current_session);

  // A record without an organization is readable; base and token are enough.
  ASSERT_TRUE(store.write(std::string(kSignInTarget), "Teamloft",
                          R"({"base":")" + service.base_url() + R"(","token":"t"})"));
  result = run_task([&] { return restore_session(state, services); });
  EXPECT_EQ(result.error_text(),
            "Could not reconnect to your saved account. Check the service and try again.");
  // The clock runs on from the sign-out, so 5 and 20 seconds add up to 25. A timeout keeps the
  // stored copy.
  EXPECT_EQ(clock.elapsed(), 5s + 20s);
  EXPECT_EQ(store.entries().size(), 1u);
}

TEST_F(SessionRestore, DisconnectStopsAtAFailedForgetOrABrokenLock) {
  const Session signed_in{service_.base_url(), "tok-1", std::nullopt};
  state_.lock()->current_session = signed_in;
  store_.fail_removes(true);
  EXPECT_EQ(disconnect(), "error Windows could not forget the remembered sign-in.");
  EXPECT_EQ(state_.lock()->current_session, signed_in);
  // Removal has to work again, or the second attempt would stop at the same point and not reach
  // the broken lock.
  store_.fail_removes(false);
  state_.mark_broken();
  EXPECT_EQ(disconnect(), "error Connection is busy.");
  EXPECT_TRUE(service_.requests().empty());
}

// A keyring that stops answering: restore and sign-out end with the store's own sentence once
// the lane's bound passes, and change nothing, as a refused read or delete does.
TEST_F(SessionRestore, AKeyringThatStopsAnsweringEndsRestoreAndSignOutAtTheBound) {
  remember(service_.base_url(), "tok-1", nullptr);
  const Session signed_in{"https://other.example", "tok-0", "org"};
  // A stream that waits on no clock: the virtual one below ends every timer it holds.
  platform::OneShot<bool> never;
  // Waits for a value that is never sent, so only an abort can end it, however far the virtual
  // clock moves.
  auto stream = platform::spawn_task(
      [never]() mutable -> platform::Task<void> { (void)co_await never.receive(); });
  const platform::TaskHandle running = stream;
  {
    auto guard = state_.lock();
    guard->current_session = signed_in;
    guard->events_task = std::move(stream);
  }
  // Set only after remember() has written its record, since that write goes to the same store.
  store_.hold(true);
  {
    platform::VirtualClockScope clock;
    EXPECT_EQ(restore(), "error Windows could not read the remembered sign-in.");
    EXPECT_EQ(clock.elapsed(), platform::kCredentialCallBound);
    EXPECT_EQ(disconnect(), "error Windows could not forget the remembered sign-in.");
    // The sign-out waits out a full bound of its own, so the total is twice the bound.
    EXPECT_EQ(clock.elapsed(), 2 * platform::kCredentialCallBound);
  }
  store_.hold(false);
  EXPECT_TRUE(service_.requests().empty());
  auto guard = state_.lock();
  // Neither timeout touched the session or, as checked below, the stream.
  EXPECT_EQ(guard->current_session, signed_in);
  ASSERT_TRUE(guard->events_task);
  EXPECT_FALSE(running.finished());
  platform::abort_task(running);
}

}  // namespace
}  // namespace teamloft::collaboration
