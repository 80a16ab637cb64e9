// The Google sign-in against the fake service: every sentence of the flow, the requests that
// reach the service (the cancel with its ticket, the logout with its bearer) and what the
// browser double was asked to open.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/system/fake/memory_credential_store.h"
#include "platform/system/fake/recording_browser.h"
#include "src/collaboration/google_sign_in.h"
#include "src/collaboration/remembered_session.h"
#include "src/collaboration/sign_in_store.h"
#include "tests/collaboration/run_task.h"
#include "tests/fixtures/fake_service.h"
#include "tests/fixtures/wait.h"

namespace teamloft::collaboration {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using teamloft::testing::FakeRoute;
using teamloft::testing::FakeService;
using teamloft::testing::json_answer;
using teamloft::testing::run_task;

const std::string kGooglePage = "https://accounts.google.com/o/oauth2/v2/auth";

// The default ticket t-1 is the one the cancel checks look for. The address is not checked here,
// so tests can pass broken ones.
FakeRoute start_answer(const std::string& address, const std::string& ticket = "t-1") {
  return json_answer(200, Json{{"ticket", ticket}, {"authorizationUrl", address}}.dump());
}
FakeRoute pending() {
  return json_answer(200, R"({"status":"pending"})");
}
// Passing nullptr as the user writes an explicit JSON null, which the flow accepts. That differs
// from leaving the field out, which needs a body written by hand.
FakeRoute complete(const std::string& token = "tok-new", const Json& user = Json{{"id", "u1"}}) {
  return json_answer(200, Json{{"status", "complete"}, {"token", token}, {"user", user}}.dump());
}

// Runs the whole sign-in against a TLS fake service. Tests script the start and poll answers, run
// sign_in, then look at three places: the request log, the addresses given to the browser, and the
// state together with the credential store. The members are shared by repeated runs within one
// test, so the request log and the opened pages add up unless cleared.
class GoogleSignIn : public ::testing::Test {
 protected:
  CollaborationServices services() {
    CollaborationServices services;
    services.credentials = &keyring_;
    services.browser = &browser_;
    services.requests.client.extra_ca_pem = service_.ca_pem();
    services.requests.client.timeout = 2s;
    return services;
  }

  std::string sign_in(const std::string& base) {
    auto services = this->services();
    // Real time over TLS: a handshake slowed by a busy machine must not look like a deadline.
    // The timings are checked on virtual time below.
    auto result = run_task([this, base, services] {
      return run_google_sign_in(base, "Europe/Paris", state_, services);
    });
    return result ? "value " + result->dump() : "error " + result.error_text();
  }
  // The added slash checks that the base address is normalized: the session is later expected to
  // hold the address without it.
  std::string sign_in() { return sign_in(service_.base_url() + "/"); }

  // Lists the request targets in the order of the log, so a comparison with it also proves that no
  // other request was sent.
  std::vector<std::string> targets() const {
    std::vector<std::string> seen;
    for (const auto& request : service_.requests()) seen.push_back(request.target);
    return seen;
  }

  // Sets the flag of the running sign-in, as the page's cancel command does.
  std::function<void()> cancel_now() {
    // Installed as a request hook, this sets the flag while the sign-in is waiting for that very
    // answer. ASSERT_TRUE leaves its function with a plain return, so the lambda has to return
    // void.
    return [this] { ASSERT_TRUE(shared_google_cancel(state_)); };
  }

  FakeService service_;
  // Declared before the lane that borrows it, so that it also outlives the lane.
  platform::MemoryCredentialStore store_;
  platform::CredentialLane keyring_{platform::borrowed_store(store_)};
  platform::RecordingBrowser browser_;
  CollaborationState state_;
};

TEST_F(GoogleSignIn, CompletesInstallsAndRemembersTheSession) {
  service_.set_route(
      "POST", "/auth/google/start",
      start_answer("HTTPS://Accounts.Google.COM/o/oauth2/v2/auth?client_id=c&x=a%20b"));
  service_.set_route_sequence("POST", "/auth/google/poll", {pending(), complete()});
  // An older session at another address and with an organization makes it visible that the new one
  // replaces it completely.
  state_.lock()->current_session = Session{"https://old.example", "tok-old", "org-1"};
  // Stands in for the event stream of the old session. It sleeps for an hour, so it can end early
  // only by being cancelled.
  auto owned_stream =
      platform::spawn_task([]() -> platform::Task<void> { co_await platform::sleep_for(1h); });
  // Ownership of the task moves into the state on the next line. This handle is kept so that the
  // test can still wait for the task afterwards.
  const platform::TaskHandle old_stream = owned_stream;
  state_.lock()->events_task = std::move(owned_stream);

  // The result carries the user alone; the token is not handed back to the caller.
  EXPECT_EQ(sign_in(), R"(value {"user":{"id":"u1"}})");

  // The browser gets the parser's form of the address: scheme and host lower-cased, the rest as
  // sent.
  EXPECT_EQ(browser_.opened(), std::vector<std::string>{kGooglePage + "?client_id=c&x=a%20b"});
  EXPECT_EQ(targets(), (std::vector<std::string>{"/auth/google/start", "/auth/google/poll",
                                                 "/auth/google/poll"}));
  const auto log = service_.requests();
  EXPECT_EQ(log[0].body, R"({"timeZone":"Europe/Paris"})");
  EXPECT_EQ(log[0].header("Content-Type"), "application/json");
  // Start and poll go out without a bearer, even though a session with a token was present when
  // the sign-in began.
  for (const auto& request : log) EXPECT_EQ(request.header("Authorization"), std::nullopt);
  EXPECT_EQ(log[1].body, R"({"ticket":"t-1"})");

  // The new session starts without an organization; org-1 of the old session is not carried over.
  const Session expected{service_.base_url(), "tok-new", std::nullopt};
  auto guard = state_.lock();
  EXPECT_EQ(guard->current_session, expected);
  // The cancel flag exists only while a sign-in runs. If it stayed set, the next sign-in would be
  // refused as already in progress.
  EXPECT_FALSE(guard->google_cancel);
  EXPECT_FALSE(guard->events_task);
  // The state is unlocked before the blocking wait, so nothing that needs the lock is held up by
  // the join.
  guard.unlock();
  platform::join_task_blocking(old_stream, std::chrono::seconds(60));
  EXPECT_TRUE(old_stream.finished());
  const auto remembered = store_.entries().at(std::string(kSignInTarget)).blob;
  // A missing organization is written as an explicit null, and the fields have a fixed order,
  // because the stored text is compared as a whole.
  EXPECT_EQ(remembered, R"({"base":")" + service_.base_url() +
                            R"(","token":"tok-new","organization_id":null})");
}

TEST_F(GoogleSignIn, AcceptsAnyQueryAndAnExplicitPortAndANullUser) {
  // The address has another port and a repeated query name. Neither is a reason for refusal, and
  // both reach the browser unchanged.
  service_.set_route("POST", "/auth/google/start",
                     start_answer("https://accounts.google.com:8443/o/oauth2/v2/auth?a=1&a=2"));
  service_.set_route("POST", "/auth/google/poll", complete("tok", nullptr));
  EXPECT_EQ(sign_in(), R"(value {"user":null})");
  EXPECT_EQ(browser_.opened(),
            std::vector<std::string>{"https://accounts.google.com:8443/o/oauth2/v2/auth?a=1&a=2"});
}

// One answer to the start request with the sentence it leads to. cancel_sent is true where the
// answer held a usable ticket, since a cancel request needs one to name.
struct StartCase {
  FakeRoute start;
  std::string expected;
  bool cancel_sent;
};

class StartAnswers : public GoogleSignIn, public ::testing::WithParamInterface<StartCase> {};

// These failures come before the browser opens and before the first poll. Whatever the sentence,
// the cancel flag is cleared and nothing is stored.
TEST_P(StartAnswers, EndTheSignInBeforeTheBrowserOpens) {
  service_.set_route("POST", "/auth/google/start", GetParam().start);
  EXPECT_EQ(sign_in(), "error " + GetParam().expected);
  EXPECT_TRUE(browser_.opened().empty());
  EXPECT_TRUE(service_.requests_to("POST", "/auth/google/poll").empty());
  const auto cancels = service_.requests_to("POST", "/auth/google/cancel");
  if (GetParam().cancel_sent) {
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0].body, R"({"ticket":"t-1"})");
    // The cancel is tied to the sign-in by its ticket, not by a bearer.
    EXPECT_EQ(cancels[0].header("Authorization"), std::nullopt);
  } else {
    EXPECT_TRUE(cancels.empty());
  }
  EXPECT_FALSE(state_.lock()->google_cancel);
  EXPECT_TRUE(store_.entries().empty());
}

// For addresses that parse but are not the exact Google page. The ticket was already read by then,
// so the service is told to cancel it.
StartCase bad_page(const std::string& address) {
  return {start_answer(address), "The service returned an invalid Google sign-in URL.", true};
}

// The ticket is read before the address: a missing or numeric ticket ends the flow without a
// cancel, while a bad address after a good ticket sends one. The page must match in scheme, host
// and path, without credentials. A lone "#" with nothing after it already counts as a fragment and
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Sentences, StartAnswers,
    ::testing::Values(
        StartCase{json_answer(503, R"({"error":"Sign-in is down."})"), "Sign-in is down.", false},
        StartCase{json_answer(200, "not json"), "The service returned an invalid response.", false},
        StartCase{json_answer(200, R"({"authorizationUrl":"x"})"),
                  "Invalid Google sign-in response.", false},
        StartCase{json_answer(200, R"({"ticket":7,"authorizationUrl":"x"})"),
                  "Invalid Google sign-in response.", false},
        StartCase{json_answer(200, R"({"ticket":"t-1"})"), "Invalid Google sign-in URL.", true},
        StartCase{json_answer(200, R"({"ticket":"t-1","authorizationUrl":5})"),
                  "Invalid Google sign-in URL.", true},
        StartCase{start_answer("not a url"), "Invalid Google sign-in URL.", true},
        bad_page("http://accounts.google.com/o/oauth2/v2/auth"),
        bad_page("https://accounts.google.com.evil.example/o/oauth2/v2/auth"),
        bad_page("https://google.com/o/oauth2/v2/auth"),
        bad_page("https://accounts.google.com/o/oauth2/v2/auth/"),
        bad_page("https://accounts.google.com/o/oauth2/v2/Auth"),
        bad_page("https://user@accounts.google.com/o/oauth2/v2/auth"),
        bad_page("https://:secret@accounts.google.com/o/oauth2/v2/auth"),
        bad_page("https://accounts.google.com/o/oauth2/v2/auth#"),
        bad_page("https://accounts.google.com/o/oauth2/v2/auth?q#frag")));

// The ticket is tested for being a string, not for having content. The address is refused here,
// and the cancel goes out with the empty ticket.
TEST_F(GoogleSignIn, AnEmptyTicketIsATicket) {
  service_.set_route("POST", "/auth/google/start", start_answer("https://x.example/", ""));
  EXPECT_EQ(sign_in(), "error The service returned an invalid Google sign-in URL.");
  ASSERT_EQ(service_.requests_to("POST", "/auth/google/cancel").size(), 1u);
  EXPECT_EQ(service_.requests_to("POST", "/auth/google/cancel")[0].body, R"({"ticket":""})");
}

// The answers are served to successive polls in this order, and the last one ends the sign-in.
struct PollCase {
  std::vector<FakeRoute> polls;
  std::string expected;
  bool cancel_sent;
};

class PollAnswers : public GoogleSignIn, public ::testing::WithParamInterface<PollCase> {};

// The browser has opened by this point, so a failure has to leave the earlier session in place,
// clear the flag and store nothing. No logout is expected, since none of these answers yields a
// token that could be used.
TEST_P(PollAnswers, EndTheSignInAndLeaveTheSessionAlone) {
  service_.set_route("POST", "/auth/google/start", start_answer(kGooglePage));
  service_.set_route_sequence("POST", "/auth/google/poll", GetParam().polls);
  const Session previous{"https://old.example", "tok-old", "org-1"};
  state_.lock()->current_session = previous;

  EXPECT_EQ(sign_in(), "error " + GetParam().expected);
  EXPECT_EQ(browser_.opened().size(), 1u);
  EXPECT_EQ(service_.requests_to("POST", "/auth/google/cancel").size(),
            GetParam().cancel_sent ? 1u : 0u);
  EXPECT_TRUE(service_.requests_to("POST", "/auth/logout").empty());
  auto guard = state_.lock();
  EXPECT_EQ(guard->current_session, previous);
  EXPECT_FALSE(guard->google_cancel);
  EXPECT_TRUE(store_.entries().empty());
}

FakeRoute poll_body(std::string body) {
  return json_answer(200, std::move(body));
}

// An empty 204 answer and valid JSON of the wrong shape share one sentence, while text that is not
// JSON has another. The status is matched with its letter case, so "Complete" is not a completion.
INSTANTIATE_TEST_SUITE_P(
    Sentences, PollAnswers,
    ::testing::Values(
        PollCase{{json_answer(204, "")}, "Invalid Google sign-in response.", true},
        PollCase{{poll_body(R"({"status":"Complete"})")}, "Invalid Google sign-in response.", true},
        PollCase{{poll_body(R"({"status":1})")}, "Invalid Google sign-in response.", true},
        PollCase{{poll_body("[]")}, "Invalid Google sign-in response.", true},
        PollCase{{pending(), json_answer(403, R"({"error":"Ticket expired."})")},
                 "Ticket expired.",
                 true},
        PollCase{{poll_body("{")}, "The service returned an invalid response.", true},
        // The flow's result was a value when the cancel step ran: no cancel request.
        PollCase{{poll_body(R"({"status":"complete","token":5,"user":{}})")},
                 "Invalid Google sign-in response.",
                 false}));

// Time-driven behaviour on virtual time, against a plain-HTTP fake on loopback with the
// product's own client settings.
class GoogleSignInTiming : public ::testing::Test {
 protected:
  std::string sign_in() {
    CollaborationServices services;
    services.credentials = &keyring_;
    services.browser = &browser_;
    auto result = run_task([this, services] {
      return run_google_sign_in(service_.base_url(), "UTC", state_, services);
    });
    return result ? "value " + result->dump() : "error " + result.error_text();
  }

  // Virtual time at which each poll reached the service.
  std::vector<platform::Clock::duration> poll_times() {
    // The hook below appends under the same mutex, so the copy is taken while no poll is being
    // recorded.
    std::lock_guard lock(mutex_);
    return poll_times_;
  }

  FakeService service_{teamloft::testing::FakeScheme::http};
  platform::MemoryCredentialStore store_;
  platform::CredentialLane keyring_{platform::borrowed_store(store_)};
  platform::RecordingBrowser browser_;
  CollaborationState state_;
  // Declared after the service and the stores, so virtual time begins once they exist. Elapsed
  // times in the tests count from here.
  platform::VirtualClockScope clock_;
  std::mutex mutex_;
  std::vector<platform::Clock::duration> poll_times_;

  void SetUp() override {
    service_.set_route("POST", "/auth/google/start", start_answer(kGooglePage));
    // Records the virtual time at which a poll arrives. Only the poll route is left for the tests
    // to answer, as the start answer is already set.
    service_.set_request_hook("POST", "/auth/google/poll", [this] {
      std::lock_guard lock(mutex_);
      poll_times_.push_back(clock_.elapsed());
    });
  }
};

TEST_F(GoogleSignInTiming, PollsOnceASecondWithTheWaitFirst) {
  service_.set_route_sequence("POST", "/auth/google/poll", {pending(), pending(), complete()});
  EXPECT_EQ(sign_in(), R"(value {"user":{"id":"u1"}})");
  // The first poll comes at 1s and not at 0s, because each cycle waits before it asks. Two pending
  // answers and the completion therefore land on 1s, 2s and 3s.
  EXPECT_EQ(poll_times(), (std::vector<platform::Clock::duration>{1s, 2s, 3s}));
}

// The whole five minutes on the poll cycle alone, with a service that always says "pending":
// no network, so nothing outside the runtime can hold the virtual clock back.
// A keyring that stops answering when the sign-in completes: the sign-in ends with the store's
// own sentence once the lane's bound passes, and the previous session stays.
TEST_F(GoogleSignInTiming, AKeyringThatStopsAnsweringEndsTheSignInAtTheBound) {
  const Session previous{"https://other.example", "tok-0", std::nullopt};
  state_.lock()->current_session = previous;
  service_.set_route("POST", "/auth/google/poll", complete());
  // From here the store does not finish its calls until hold(false), so the write of the new
  // session cannot end within the lane's bound.
  store_.hold(true);
  EXPECT_EQ(sign_in(), "error Windows could not securely remember this sign-in.");
  store_.hold(false);
  // One second is the wait before the only poll; the rest is the full bound on the credential
  // call.
  EXPECT_EQ(clock_.elapsed(), 1s + platform::kCredentialCallBound);
  auto guard = state_.lock();
  EXPECT_EQ(guard->current_session, previous);
  EXPECT_FALSE(guard->google_cancel);
}

// A keyring that takes the sign-in's write and makes it only after the bound: the page was told
// the sign-in was not remembered, so once that write has ended the session still in memory is
// written over it. A second sign-in meanwhile, whose write never began, changes nothing: the
// first one's late write does not win either.
TEST_F(GoogleSignInTiming, AWriteTheKeyringMakesAfterTheBoundIsWrittenOver) {
  // The stored form of the previous session, kept to compare with what the store holds after the
  // late write and its repair.
  const Session previous{"https://other.example", "tok-0", std::nullopt};
  const auto remembered = write_remembered_session(previous);
  ASSERT_TRUE(remembered);
  service_.set_route("POST", "/auth/google/poll", complete());
  for (const int sign_ins : {1, 2}) {
    SCOPED_TRACE(std::to_string(sign_ins) + " sign-in(s)");
    state_.lock()->current_session = previous;
    // Writes straight to the store and not through the lane, so each round starts from the
    // previous session's record. The write count is taken after this, which keeps the seeding out
    // of it.
    ASSERT_TRUE(remember_sign_in(store_, *remembered));
    const int writes = store_.write_count();
    store_.hold(true);
    for (int i = 0; i < sign_ins; ++i) {
      EXPECT_EQ(sign_in(), "error Windows could not securely remember this sign-in.");
    }
    // Even after two sign-ins a single call is held: the second one's write waited behind the
    // first and gave up before reaching the store.
    EXPECT_EQ(store_.held_calls(), 1);
    store_.hold(false);
    // The late write and the one that mends it.
    ASSERT_TRUE(teamloft::testing::wait_until([&] { return store_.write_count() == writes + 2; },
                                              "the held write and the rewrite after it"));
    // Read after both writes are done. Reading once the first had landed could still find the
    // token the page was told was not remembered.
    const auto stored = read_remembered_sign_in(store_);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value_or("nothing"), *remembered);
    EXPECT_EQ(state_.lock()->current_session, previous);
  }
}

TEST(GooglePollCycle, GivesUpThreeHundredSecondsAfterTheBrowserOpened) {
  std::vector<platform::Clock::duration> times;
  std::atomic<bool> cancel{false};
  platform::VirtualClockScope clock;
  // An empty optional means "still pending". The callback answers at once, so the waits between
  // polls are all that moves the virtual clock.
  const GooglePoll pending_forever =
      [&]() -> platform::Task<platform::Result<std::optional<Json>>> {
    times.push_back(clock.elapsed());
    co_return std::optional<Json>();
  };
  auto result = run_task([&] {
    return poll_google_sign_in(cancel, platform::monotonic_now() + 300s, pending_forever);
  });
  EXPECT_EQ(result.error_text(), "Google sign-in timed out. Try again.");
  // One poll per second from 1s to 300s makes 300 polls. The poll that falls exactly on the
  // deadline still runs, and the timeout follows without another wait, so the clock stops at 300s
  // and not at 301s.
  ASSERT_EQ(times.size(), 300u);
  EXPECT_EQ(times.front(), 1s);
  EXPECT_EQ(times.back(), 300s);
  EXPECT_EQ(clock.elapsed(), 300s);
}

TEST(GooglePollCycle, ACancelSeenAtTheTopOfACycleEndsItBeforeTheWait) {
  std::atomic<bool> cancel{false};
  int polls = 0;
  platform::VirtualClockScope clock;
  const GooglePoll cancel_on_second =
      [&]() -> platform::Task<platform::Result<std::optional<Json>>> {
    // The flag is set during the second poll, at 2s. That poll still returns as pending, and the
    // next cycle sees the flag before waiting, which is why the clock stays at 2s and there is no
    // third poll.
    if (++polls == 2) cancel.store(true);
    co_return std::optional<Json>();
  };
  auto result = run_task([&] {
    return poll_google_sign_in(cancel, platform::monotonic_now() + 300s, cancel_on_second);
  });
  EXPECT_EQ(result.error_text(), "Google sign-in cancelled.");
  EXPECT_EQ(polls, 2);
  EXPECT_EQ(clock.elapsed(), 2s);
}

TEST_F(GoogleSignInTiming, APollWithoutAnswerEndsAtTheClientsDeadline) {
  auto stalled = pending();
  stalled.head_delay = 1h;  // for this test, never
  service_.set_route("POST", "/auth/google/poll", stalled);
  EXPECT_EQ(sign_in(), "error The service connection was interrupted. Try Google sign-in again.");
  // One second of waiting before the poll, then the 20 seconds after which the client gives up on
  // the answer.
  EXPECT_EQ(clock_.elapsed(), 1s + 20s);
  // The ticket is still open at the service when the connection fails, so it is cancelled.
  EXPECT_EQ(service_.requests_to("POST", "/auth/google/cancel").size(), 1u);
}

TEST_F(GoogleSignIn, AnUnreachableServiceIsReportedAndNothingIsCancelled) {
  // Combines the fake's port with another loopback address. The start request fails before a
  // ticket exists, and the flag registered for the run must still be cleared.
  EXPECT_EQ(sign_in("https://127.0.0.2:" + std::to_string(service_.port())),
            "error Cannot reach the collaboration service.");
  EXPECT_FALSE(state_.lock()->google_cancel);
}

TEST_F(GoogleSignIn, ARefusedBaseRegistersNothingAndSendsNothing) {
  // Plain HTTP is refused for a host other than localhost. The base is checked before the flag is
  // registered and before anything is sent, and an empty base has a sentence of its own.
  EXPECT_EQ(sign_in("http://example.com"),
            "error Use an HTTPS service URL, or HTTP on localhost for development.");
  EXPECT_EQ(sign_in(""), "error Enter a valid service URL.");
  EXPECT_TRUE(service_.requests().empty());
  EXPECT_FALSE(state_.lock()->google_cancel);
}

TEST_F(GoogleSignIn, ABrowserThatCannotStartEndsTheSignIn) {
  service_.set_route("POST", "/auth/google/start", start_answer(kGooglePage));
  browser_.fail_opens(true);
  EXPECT_EQ(sign_in(), "error Could not open your browser.");
  // The ticket was issued before the browser failed, so the flow skips polling and cancels it at
  // the service.
  EXPECT_TRUE(service_.requests_to("POST", "/auth/google/poll").empty());
  EXPECT_EQ(service_.requests_to("POST", "/auth/google/cancel").size(), 1u);
}

TEST_F(GoogleSignIn, ASecondSignInIsRefusedAndLeavesTheRunningOneAlone) {
  // Plays the part of a sign-in that is already running by registering its flag directly.
  const auto running = std::make_shared<std::atomic<bool>>(false);
  state_.lock()->google_cancel = running;
  EXPECT_EQ(sign_in(), "error Google sign-in is already in progress.");
  EXPECT_TRUE(service_.requests().empty());
  auto guard = state_.lock();
  ASSERT_TRUE(guard->google_cancel);
  // Compares the pointers, not the values: the refused sign-in must neither replace the flag nor
  // clear it on its way out, and the next check shows that it did not set it either.
  EXPECT_EQ(*guard->google_cancel, running);
  EXPECT_FALSE(running->load());
}

TEST_F(GoogleSignIn, ACancelWhileStartingKeepsTheBrowserShut) {
  service_.set_route("POST", "/auth/google/start", start_answer(kGooglePage));
  // The cancel arrives while the start request is being answered. The answer still brings a
  // ticket, so the flow cancels it at the service and never opens the browser.
  service_.set_request_hook("POST", "/auth/google/start", cancel_now());
  EXPECT_EQ(sign_in(), "error Google sign-in cancelled.");
  EXPECT_TRUE(browser_.opened().empty());
  EXPECT_EQ(targets(), (std::vector<std::string>{"/auth/google/start", "/auth/google/cancel"}));

  // The same cancel with a start that fails: no ticket, so no cancel request.
  service_.clear_requests();
  // The hook from above is still in place, so the flag is set again during this request. The
  // cancellation takes precedence over the service's own error: the sentence is not "No.".
  service_.set_route("POST", "/auth/google/start", json_answer(500, R"({"error":"No."})"));
  EXPECT_EQ(sign_in(), "error Google sign-in cancelled.");
  EXPECT_EQ(targets(), std::vector<std::string>{"/auth/google/start"});
}

TEST_F(GoogleSignIn, ACancelWhilePollingStopsAtTheNextCycle) {
  service_.set_route("POST", "/auth/google/start", start_answer(kGooglePage));
  service_.set_route("POST", "/auth/google/poll", pending());
  // The flag is set during the first poll, whose answer is pending. The next cycle ends before a
  // second poll, so the log holds one poll followed by the cancel.
  service_.set_request_hook("POST", "/auth/google/poll", cancel_now());
  EXPECT_EQ(sign_in(), "error Google sign-in cancelled.");
  EXPECT_EQ(targets(), (std::vector<std::string>{"/auth/google/start", "/auth/google/poll",
                                                 "/auth/google/cancel"}));
}

TEST_F(GoogleSignIn, ACancelRacingTheCompletionLogsTheNewTokenOutThenCancels) {
  service_.set_route("POST", "/auth/google/start", start_answer(kGooglePage));
  service_.set_route("POST", "/auth/google/poll", complete("tok-new"));
  // The flag is set while the service answers with a completion, so a token arrives for a sign-in
  // that the user has given up.
  service_.set_request_hook("POST", "/auth/google/poll", cancel_now());
  const Session previous{"https://old.example", "tok-old", std::nullopt};
  state_.lock()->current_session = previous;

  EXPECT_EQ(sign_in(), "error Google sign-in cancelled.");
  // The order matters: the new token is logged out with its own bearer first, and the ticket is
  // cancelled after that. The indexes used below rely on this order.
  EXPECT_EQ(targets(), (std::vector<std::string>{"/auth/google/start", "/auth/google/poll",
                                                 "/auth/logout", "/auth/google/cancel"}));
  const auto log = service_.requests();
  EXPECT_EQ(log[2].header("Authorization"), "Bearer tok-new");
  EXPECT_EQ(log[2].body, "");
  EXPECT_EQ(log[3].body, R"({"ticket":"t-1"})");
  // The previous session was never replaced and nothing was written to the store, so the cancelled
  // sign-in leaves no trace in the program.
  EXPECT_EQ(state_.lock()->current_session, previous);
  EXPECT_TRUE(store_.entries().empty());
}

// A completed sign-in whose session the program does not keep ends with the failure alone: it
// was a value when the wrap-up asked for a cancel, and no logout is sent for it.
enum class Drop { NoUser, SaveRefused, LockBroken };

// Takes one reason per run for a completed sign-in not being kept.
class DroppedTokens : public GoogleSignIn, public ::testing::WithParamInterface<Drop> {};

TEST_P(DroppedTokens, EndTheSignInWithTheFailureAlone) {
  service_.set_route("POST", "/auth/google/start", start_answer(kGooglePage));
  service_.set_route("POST", "/auth/google/poll", complete("tok-new"));
  std::string expected;
  switch (GetParam()) {
    case Drop::NoUser:
      // Replaces the answer set above with one that has no user field. A user that is present but
      // null would be accepted.
      service_.set_route("POST", "/auth/google/poll",
                         json_answer(200, R"({"status":"complete","token":"tok-new"})"));
      expected = "Invalid Google account response.";
      break;
    case Drop::SaveRefused:
      store_.fail_writes(true);
      expected = "Windows could not securely remember this sign-in.";
      break;
    case Drop::LockBroken:
      // The state breaks while the poll is being answered, after the sign-in has registered its
      // flag. The failure therefore shows when the completion needs the state again.
      service_.set_request_hook("POST", "/auth/google/poll", [this] { state_.mark_broken(); });
      expected = "Connection is busy.";
      break;
  }
  {
    EXPECT_EQ(sign_in(), "error " + expected);
    // The log ends with the poll: neither a logout nor a cancel follows it.
    EXPECT_EQ(targets(), (std::vector<std::string>{"/auth/google/start", "/auth/google/poll"}));
    EXPECT_FALSE(state_.lock()->current_session);
  }
}

INSTANTIATE_TEST_SUITE_P(NotKept, DroppedTokens,
                         ::testing::Values(Drop::NoUser, Drop::SaveRefused, Drop::LockBroken));

TEST_F(GoogleSignIn, AFailedSaveKeepsThePreviousSessionButStopsTheStream) {
  service_.set_route("POST", "/auth/google/start", start_answer(kGooglePage));
  service_.set_route("POST", "/auth/google/poll", complete());
  const Session previous{"https://old.example", "tok-old", "org-1"};
  auto owned_stream =
      platform::spawn_task([]() -> platform::Task<void> { co_await platform::sleep_for(1h); });
  // Copied before the task is moved into the state, since the test has to wait for the task after
  // the sign-in has dropped it.
  const platform::TaskHandle stream = owned_stream;
  {
    // The inner scope releases the lock before sign_in runs, which needs the same state.
    auto guard = state_.lock();
    guard->current_session = previous;
    guard->events_task = std::move(owned_stream);
  }
  store_.fail_writes(true);
  EXPECT_EQ(sign_in(), "error Windows could not securely remember this sign-in.");
  // The task sleeps for an hour, so it can finish within these 60 seconds only if the sign-in
  // cancelled it. The old stream is therefore stopped even though the save failed and the old
  // session stays.
  platform::join_task_blocking(stream, std::chrono::seconds(60));
  auto guard = state_.lock();
  EXPECT_EQ(guard->current_session, previous);
  EXPECT_FALSE(guard->events_task);
  EXPECT_FALSE(guard->google_cancel);
}

TEST_F(GoogleSignIn, CancelWithoutASignInAnswersNullAndABrokenLockIsBusy) {
  // With no sign-in running, a cancel succeeds with a JSON null and registers no flag, so it
  // cannot affect a later sign-in.
  auto answer = shared_google_cancel(state_);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->is_null());
  EXPECT_FALSE(state_.lock()->google_cancel);
  state_.mark_broken();
  EXPECT_EQ(shared_google_cancel(state_).error_text(), "Connection is busy.");
  // A broken state is noticed when the flag is to be registered, before any request goes to the
  // service.
  EXPECT_EQ(sign_in(), "error Connection is busy.");
  EXPECT_TRUE(service_.requests().empty());
}

}  // namespace
}  // namespace teamloft::collaboration
