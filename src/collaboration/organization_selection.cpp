#include "src/collaboration/organization_selection.h"

#include <optional>
#include <utility>

#include "platform/base/uuid.h"
#include "src/collaboration/organization_events.h"
#include "src/collaboration/remembered_copy.h"
#include "src/collaboration/service_calls.h"

namespace teamloft::collaboration {
namespace {

using platform::Json;
using platform::Result;
using platform::Task;

// Starts the organization's stream with the base and token the workspace check used.
platform::OwnedTask start_stream(platform::App& app, const Session& checked, const std::string& org,
                                 const platform::net::WebSocketSettings& socket) {
  return platform::spawn_task(
      run_collaboration_events(app, checked.base, checked.token, org, socket));
}

// Recording the organization, saving it and swapping the stream are one step in the session's
// line: two selections that overlap cannot interleave between these steps and leave the
// remembered organization different from the stream that runs. The state's lock is held for the
// changes only, never while the keyring is asked, so readers of the session go on meanwhile.
// The new stream is started once the lock is found sound, so no stream is ever left running
// without its handle in the state (nothing could stop it then); it starts before the previous
// one is stopped.
Task<Result<Json>> record_and_swap_stream(platform::App& app, CollaborationState& state,
                                          std::string org, Session checked,
                                          CollaborationServices services) {
  const auto turn = co_await state.steps.next_turn();
  std::optional<Session> recorded;
  {
    auto guard = state.lock();
    if (guard.broken()) co_return platform::error(kConnectionBusy);
    // Signed out while the check ran: nothing is recorded, but the stream still starts (and is
    // registered, so the next selection, leave or sign-in stops it).
    if (guard->current_session) {
      guard->current_session->organization_id = org;
      recorded = *guard->current_session;
    }
  }
  // A failed save keeps the new organization in memory and leaves the streams as they are.
  if (recorded) {
    auto saved = co_await keep_remembered_copy(state, *services.credentials, *recorded);
    if (!saved) co_return saved.error();
  }
  auto guard = state.lock();
  if (guard.broken()) co_return platform::error(kConnectionBusy);
  // Replacing the handle ends the previous stream.
  guard->events_task = start_stream(app, checked, org, services.event_socket);
  co_return Json();
}

// The leave once its turn has come: the stream stops and the selection is cleared at once, then
// the remembered copy follows.
Task<Result<Json>> leave_in_turn(SessionSteps::Place place, CollaborationState& state,
                                 platform::CredentialLane& keyring) {
  const auto turn = co_await SessionSteps::take_turn(std::move(place));
  std::optional<Session> cleared;
  {
    auto guard = state.lock();
    if (guard.broken()) co_return platform::error(kConnectionBusy);
    stop_events_stream(*guard);
    if (guard->current_session) {
      guard->current_session->organization_id.reset();
      cleared = *guard->current_session;
    }
  }
  if (cleared) {
    auto saved = co_await keep_remembered_copy(state, keyring, *cleared);
    if (!saved) co_return saved.error();
  }
  co_return Json();
}

}  // namespace

std::string workspace_path(std::string_view organization_id) {
  return "/organizations/" + std::string(organization_id) + "/workspace";
}

Task<Result<Json>> select_organization(platform::App& app, std::string org,
                                       CollaborationState& state, CollaborationServices services) {
  // Parsed only to test it; the text as sent is what is used from here on.
  if (!platform::parse_uuid(org)) co_return platform::error(kInvalidOrganization);
  auto session = signed_in_session(state);
  if (!session) co_return session.error();
  auto client = build_service_client(services.requests.client);
  if (!client) co_return client.error();

  auto answer = co_await send_own_request(
      *client, session->base, bearer_request("GET", workspace_path(org), session->token));
  if (!answer) co_return platform::error(kCannotReachWorkspace);
  // Only success matters; a refusal's own sentence goes to the page unchanged.
  auto checked = co_await read_service_response(std::move(*answer));
  if (!checked) co_return checked.error();

  co_return co_await record_and_swap_stream(app, state, std::move(org), std::move(*session),
                                            std::move(services));
}

Task<Result<Json>> leave_organization(CollaborationState& state,
                                      platform::CredentialLane& keyring) {
  // Not a coroutine: the leave takes its place among the session's steps now, in the page's
  // order, and only then waits for its turn.
  return leave_in_turn(state.steps.line_up(), state, keyring);
}

Task<Result<Json>> shared_select_organization(platform::App& app, std::string org,
                                              CollaborationState& state) {
  co_return co_await select_organization(app, std::move(org), state, system_services());
}

Task<Result<Json>> shared_leave_organization(CollaborationState& state) {
  return leave_organization(state, platform::system_credentials());
}

}  // namespace teamloft::collaboration
