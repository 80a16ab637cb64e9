#include "src/collaboration/session_restore.h"

#include <optional>
#include <string>
#include <utility>

#include "src/collaboration/remembered_copy.h"
#include "src/collaboration/remembered_session.h"
#include "src/collaboration/service_calls.h"
#include "src/collaboration/service_url.h"
#include "src/collaboration/sign_in_store.h"

namespace teamloft::collaboration {
namespace {

using platform::Json;
using platform::Result;
using platform::Task;

Json restore_result(Json user, const std::string& base, const Session& remembered) {
  Json result = Json::object();
  result["user"] = std::move(user);
  result["baseUrl"] = base;
  result["organizationId"] =
      remembered.organization_id ? Json(*remembered.organization_id) : Json();
  return result;
}

// The service no longer accepts the token: the remembered copy and the session go, as one of
// the session's steps.
Task<Result<Json>> forget_rejected_sign_in(CollaborationState& state,
                                           platform::CredentialLane& keyring) {
  const auto turn = co_await state.steps.next_turn();
  if (auto forgotten = co_await keep_remembered_copy(state, keyring, std::nullopt); !forgotten) {
    co_return forgotten.error();
  }
  auto guard = state.lock();
  if (guard.broken()) co_return platform::error(kConnectionBusy);
  guard->current_session.reset();
  co_return Json();
}

// Installs the remembered session, as one of the session's steps.
Task<Result<Json>> install_remembered(CollaborationState& state, Session session, Json result) {
  const auto turn = co_await state.steps.next_turn();
  auto guard = state.lock();
  if (guard.broken()) co_return platform::error(kConnectionBusy);
  guard->current_session = std::move(session);
  co_return result;
}

// Forgets the remembered copy, stops the stream and takes the session out, as one of the
// session's steps: the session that was signed in, or nothing.
Task<Result<std::optional<Session>>> sign_out_here(CollaborationState& state,
                                                   platform::CredentialLane& keyring) {
  const auto turn = co_await state.steps.next_turn();
  if (auto forgotten = co_await keep_remembered_copy(state, keyring, std::nullopt); !forgotten) {
    co_return forgotten.error();
  }
  auto guard = state.lock();
  if (guard.broken()) co_return platform::error(kConnectionBusy);
  stop_events_stream(*guard);
  co_return std::exchange(guard->current_session, std::nullopt);
}

}  // namespace

Task<Result<Json>> restore_session(CollaborationState& state, CollaborationServices services) {
  auto stored = co_await read_remembered_sign_in(*services.credentials);
  if (!stored) co_return stored.error();
  if (!*stored) co_return Json();

  auto remembered = parse_saved_session(**stored);
  if (!remembered) {
    if (auto forgotten = co_await forget_remembered_sign_in(*services.credentials); !forgotten) {
      co_return forgotten.error();
    }
    co_return Json();
  }
  auto base = validate_service_url(remembered->base);
  if (!base) co_return base.error();

  auto client = build_service_client(services.requests.client);
  if (!client) co_return client.error();
  auto answer =
      co_await send_own_request(*client, *base, bearer_request("GET", "/me", remembered->token));
  if (!answer) co_return platform::error(kCouldNotReconnect);
  // Only exactly 401 means the token is gone; anything else keeps the remembered copy for a
  // later try. The status is looked at before the body is read.
  if (answer->status() == 401) {
    co_return co_await forget_rejected_sign_in(state, *services.credentials);
  }
  auto user = co_await read_service_response(std::move(*answer));
  if (!user) co_return user.error();

  auto result = restore_result(std::move(*user), *base, *remembered);
  // The checked form of the base is installed, not the remembered text: a credential written by
  // something else could otherwise bring in a base with surrounding spaces or a trailing "/"
  // that every later request would carry.
  co_return co_await install_remembered(
      state, Session{*base, remembered->token, remembered->organization_id}, std::move(result));
}

Task<Result<Json>> disconnect_session(CollaborationState& state, CollaborationServices services) {
  auto signed_out = co_await sign_out_here(state, *services.credentials);
  if (!signed_out) co_return signed_out.error();
  std::optional<Session> session = std::move(*signed_out);
  if (!session) co_return Json();

  auto client = build_service_client(services.requests.client);
  if (!client) co_return client.error();
  auto logout = bearer_request("POST", "/auth/logout", session->token);
  logout.timeout = kLogoutTimeout;
  auto answer = co_await send_own_request(*client, session->base, std::move(logout));
  if (answer) (void)co_await answer->read_body();
  co_return Json();
}

Task<Result<Json>> shared_restore(CollaborationState& state) {
  co_return co_await restore_session(state, system_services());
}

Task<Result<Json>> shared_disconnect(CollaborationState& state) {
  co_return co_await disconnect_session(state, system_services());
}

}  // namespace teamloft::collaboration
