// Choosing the organization the web interface works in, and leaving it: the service is asked
// whether the account may open the organization's workspace, the choice is recorded in the
// session and its remembered copy, and the organization's event stream replaces the previous one.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/system/credential_lane.h"
#include "platform/webview/app.h"
#include "src/collaboration/collaboration.h"
#include "src/collaboration/services.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kInvalidOrganization = "Invalid organization.";
inline constexpr std::string_view kCannotReachWorkspace = "Cannot reach the service.";

// The workspace check's path; the id is used exactly as the page sent it.
std::string workspace_path(std::string_view organization_id);

// Null once the organization is selected and its stream runs; otherwise one sentence for the
// page. `org` must be a UUID text in any accepted form and is used as sent, never re-formatted.
platform::Task<platform::Result<platform::Json>> select_organization(
    platform::App& app, std::string org, CollaborationState& state, CollaborationServices services);

// Stops the stream and clears the selection in the session and its remembered copy. Null, or
// "Connection is busy." or the store's sentence. Its place among the session's steps is taken
// when this is called; the rest waits for its turn as a task.
platform::Task<platform::Result<platform::Json>> leave_organization(
    CollaborationState& state, platform::CredentialLane& keyring);

// The page commands `shared_select_organization` and `shared_leave_organization`.
platform::Task<platform::Result<platform::Json>> shared_select_organization(
    platform::App& app, std::string org, CollaborationState& state);
platform::Task<platform::Result<platform::Json>> shared_leave_organization(
    CollaborationState& state);

}  // namespace teamloft::collaboration
