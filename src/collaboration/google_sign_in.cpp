#include "src/collaboration/google_sign_in.h"

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "config/external_hosts.h"
#include "platform/url/url.h"
#include "src/collaboration/remembered_copy.h"
#include "src/collaboration/service_calls.h"
#include "src/collaboration/service_url.h"

namespace teamloft::collaboration {
namespace {

using platform::Json;
using platform::Result;
using platform::Task;
using CancelFlag = std::shared_ptr<std::atomic<bool>>;

const Json* member(const Json& value, const char* name) {
  if (!value.is_object()) return nullptr;
  const auto found = value.find(name);
  return found == value.end() ? nullptr : &*found;
}

// The poll and the cancel name the sign-in by its ticket.
OwnRequest ticket_request(std::string_view path, const std::string& ticket) {
  return json_post(path, Json{{"ticket", ticket}});
}

// Clears `google_cancel` when the sign-in that registered this flag ends, whichever way it ends
// (an error, an exception, the task being aborted), so that "already in progress" can never
// outlive it. Made only once the flag is registered; a later sign-in's flag is left alone.
class Registration {
 public:
  Registration(CollaborationState& state, CancelFlag flag)
      : state_(state), flag_(std::move(flag)) {}
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;
  ~Registration() {
    auto guard = state_.lock();
    if (guard->google_cancel && *guard->google_cancel == flag_) guard->google_cancel.reset();
  }

 private:
  CollaborationState& state_;
  CancelFlag flag_;
};

// The checks on Google's authorization page: https, Google's one host, the authorization path,
// no credentials and no fragment. Query and port are the service's business.
bool is_google_authorization_page(const platform::Url& url) {
  return url.scheme == "https" && url.host && *url.host == config::kGoogleAuthorizationHost &&
         !url.opaque_path && url.pathname() == "/o/oauth2/v2/auth" && url.username.empty() &&
         url.password.empty() && !url.fragment;
}

// Opens the address on the blocking pool. A browser back end that throws counts as one that
// could not start, so no exception reaches the flow.
Task<Result<void>> open_google_sign_in_url(platform::Browser& browser, const std::string& url) {
  co_return co_await platform::run_blocking([&browser, url] { return open_guarded(browser, url); });
}

// One sign-in from the start request to the last poll (steps that the wrap-up follows). The
// ticket is handed out as soon as the service has given one, so that the wrap-up can cancel it.
class SignInSteps {
 public:
  SignInSteps(std::string base, const std::atomic<bool>& cancel,
              const CollaborationServices& services)
      : base_(std::move(base)), cancel_(cancel), services_(services) {}

  std::optional<std::string> ticket;

  Task<Result<Json>> run(std::string time_zone) {
    auto client = build_service_client(services_.requests.client);
    if (!client) co_return client.error();
    auto start = co_await send_own_request(
        *client, base_, json_post("/auth/google/start", Json{{"timeZone", std::move(time_zone)}}));
    if (!start) co_return platform::error(kCannotReachService);
    auto answer = co_await read_service_response(std::move(*start));
    if (!answer) co_return answer.error();

    ticket = string_member(*answer, "ticket");
    if (!ticket) co_return platform::error(kInvalidGoogleResponse);
    const auto address = string_member(*answer, "authorizationUrl");
    const auto page = address ? platform::parse_url(*address) : std::nullopt;
    if (!page) co_return platform::error(kInvalidGoogleUrl);
    if (!is_google_authorization_page(*page)) co_return platform::error(kUntrustedGoogleUrl);
    if (cancel_.load()) co_return platform::error(kGoogleSignInCancelled);

    // The parser's serialisation, not the service's raw text, is what the browser gets.
    const std::string text = page->href();
    auto opened = co_await open_google_sign_in_url(*services_.browser, text);
    if (!opened) co_return platform::error(kCouldNotOpenBrowser);
    co_return co_await poll(*client, platform::monotonic_now() + kGoogleSignInDeadline);
  }

 private:
  Task<Result<Json>> poll(const ServiceClient& client, platform::Clock::time_point deadline) {
    const GooglePoll once = [this, &client] { return poll_once(client); };
    co_return co_await poll_google_sign_in(cancel_, deadline, once);
  }

  Task<Result<std::optional<Json>>> poll_once(const ServiceClient& client) {
    auto sent =
        co_await send_own_request(client, base_, ticket_request("/auth/google/poll", *ticket));
    if (!sent) co_return platform::error(kGoogleConnectionInterrupted);
    auto answer = co_await read_service_response(std::move(*sent));
    if (!answer) co_return answer.error();
    const Json* status = member(*answer, "status");
    if (status != nullptr && *status == "complete")
      co_return std::optional<Json>(std::move(*answer));
    if (status == nullptr || *status != "pending") {
      co_return platform::error(kInvalidGoogleResponse);
    }
    co_return std::optional<Json>();
  }

  std::string base_;
  const std::atomic<bool>& cancel_;
  const CollaborationServices& services_;
};

Task<void> log_out(const CollaborationServices& services, std::string base, std::string token) {
  co_await send_and_ignore(services.requests.client, std::move(base),
                           bearer_request("POST", "/auth/logout", std::move(token)));
}

// The state update, as one of the session's steps. The lock is held for the changes only: the
// new session is remembered between them, and installed once the keyring has taken it.
Task<Result<Json>> install_session(CollaborationState& state, std::string base, Result<Json> result,
                                   CollaborationServices services) {
  const auto turn = co_await state.steps.next_turn();
  Session session;
  Json user;
  {
    auto guard = state.lock();
    if (guard.broken()) co_return platform::error(kConnectionBusy);
    guard->google_cancel.reset();
    if (!result) co_return result;
    const auto token = string_member(*result, "token");
    if (!token) co_return platform::error(kInvalidGoogleResponse);
    const Json* account = member(*result, "user");
    if (account == nullptr) co_return platform::error(kInvalidGoogleAccount);
    user = *account;
    stop_events_stream(*guard);
    session = Session{std::move(base), *token, std::nullopt};
  }
  // A failed save leaves the previous session in place (its stream stays stopped).
  if (auto saved = co_await keep_remembered_copy(state, *services.credentials, session); !saved) {
    co_return saved.error();
  }
  auto guard = state.lock();
  if (guard.broken()) co_return platform::error(kConnectionBusy);
  guard->current_session = std::move(session);
  co_return Json{{"user", std::move(user)}};
}

}  // namespace

Task<Result<Json>> poll_google_sign_in(const std::atomic<bool>& cancel,
                                       platform::Clock::time_point deadline,
                                       const GooglePoll& poll_once) {
  for (;;) {
    if (cancel.load()) co_return platform::error(kGoogleSignInCancelled);
    if (platform::monotonic_now() >= deadline) co_return platform::error(kGoogleSignInTimedOut);
    // The wait comes first, and the flag is not looked at again before the request.
    co_await platform::sleep_for(kGooglePollInterval);
    auto answer = co_await poll_once();
    if (!answer) co_return answer.error();
    if (*answer) co_return std::move(**answer);
  }
}

Task<Result<Json>> run_google_sign_in(std::string base_url, std::string time_zone,
                                      CollaborationState& state, CollaborationServices services) {
  auto base = validate_service_url(base_url);
  if (!base) co_return base.error();

  auto cancel = std::make_shared<std::atomic<bool>>(false);
  {
    auto guard = state.lock();
    if (guard.broken()) co_return platform::error(kConnectionBusy);
    if (guard->google_cancel) co_return platform::error(kGoogleSignInInProgress);
    guard->google_cancel = cancel;
  }
  Registration registration(state, cancel);

  SignInSteps steps(*base, *cancel, services);
  Result<Json> result = co_await steps.run(std::move(time_zone));

  // Wrap-up: a cancel seen now wins over any outcome; a token the service already issued for
  // it is ended first, then the pending sign-in itself.
  if (cancel->load()) {
    if (result) {
      if (auto token = string_member(*result, "token")) {
        co_await log_out(services, *base, std::move(*token));
      }
    }
    result = platform::error(kGoogleSignInCancelled);
  }
  if (!result && steps.ticket) {
    co_await send_and_ignore(services.requests.client, *base,
                             ticket_request("/auth/google/cancel", *steps.ticket));
  }

  co_return co_await install_session(state, *base, std::move(result), services);
}

Task<Result<Json>> shared_google_auth(std::string base_url, std::string time_zone,
                                      CollaborationState& state) {
  co_return co_await run_google_sign_in(std::move(base_url), std::move(time_zone), state,
                                        system_services());
}

Result<Json> shared_google_cancel(CollaborationState& state) {
  auto guard = state.lock();
  if (guard.broken()) return platform::error(kConnectionBusy);
  if (guard->google_cancel) (*guard->google_cancel)->store(true);
  return Json(nullptr);
}

}  // namespace teamloft::collaboration
