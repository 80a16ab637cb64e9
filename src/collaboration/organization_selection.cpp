#include "src/collaboration/organization_selection.h"

#include <optional>
#include <utility>

#include "platform/base/uuid.h"
#include "src/collaboration/organization_events.h"
#include "src/collaboration/remembered_session.h"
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

// Recording the organization, saving it and swapping the stream happen under one hold of the
// lock: two selections that overlap cannot interleave between these steps and leave the
// remembered organization different from the stream that runs. The new stream is started
// inside the hold, after the lock was found sound, so no stream is ever left running without
// its handle in the state (nothing could stop it then); it starts before the previous one is
// stopped.
Result<Json> record_and_swap_stream(platform::App& app, CollaborationState& state,
                                    const std::string& org, const Session& checked,
                                    const CollaborationServices& services) {
  auto guard = state.lock();
  if (guard.broken()) return platform::error(kConnectionBusy);
  // Signed out while the check ran: nothing is recorded, but the stream still starts (and is
  // registered, so the next selection, leave or sign-in stops it).
  if (guard->current_session) {
    guard->current_session->organization_id = org;
    // A failed save keeps the new organization in memory and leaves the streams as they are.
    if (auto saved = save_remembered_session(*guard->current_session, *services.credentials);
        !saved) {
      return saved.error();
    }
  }
  // Replacing the handle ends the previous stream.
  guard->events_task = start_stream(app, checked, org, services.event_socket);
  return Json();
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

  co_return record_and_swap_stream(app, state, org, *session, services);
}

Result<Json> leave_organization(CollaborationState& state, platform::CredentialStore& store) {
  auto guard = state.lock();
  if (guard.broken()) return platform::error(kConnectionBusy);
  stop_events_stream(*guard);
  if (guard->current_session) {
    guard->current_session->organization_id.reset();
    if (auto saved = save_remembered_session(*guard->current_session, store); !saved) {
      return saved.error();
    }
  }
  return Json();
}

Task<Result<Json>> shared_select_organization(platform::App& app, std::string org,
                                              CollaborationState& state) {
  co_return co_await select_organization(app, std::move(org), state, system_services());
}

Result<Json> shared_leave_organization(CollaborationState& state) {
  return leave_organization(state, platform::system_credential_store());
}

}  // namespace teamloft::collaboration
