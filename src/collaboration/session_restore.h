// Bringing a remembered sign-in back after a restart, and signing out.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "src/collaboration/collaboration.h"
#include "src/collaboration/services.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kCouldNotReconnect =
    "Could not reconnect to your saved account. Check the service and try again.";

// The sign-out request is not worth waiting for longer than this.
inline constexpr std::chrono::seconds kLogoutTimeout{5};

// {"baseUrl", "organizationId", "user"} when the service still accepts the remembered token and
// the session is installed; null when nothing usable is remembered or the service answered 401
// (the remembered copy is then forgotten); or the one sentence for the page.
platform::Task<platform::Result<platform::Json>> restore_session(CollaborationState& state,
                                                                 CollaborationServices services);

// Forgets the remembered copy, stops the event stream, drops the session, then asks the service
// to end the token (its answer is not waited on past the sign-out's own time-out). Null.
platform::Task<platform::Result<platform::Json>> disconnect_session(CollaborationState& state,
                                                                    CollaborationServices services);

// The page commands `shared_restore` and `shared_disconnect`.
platform::Task<platform::Result<platform::Json>> shared_restore(CollaborationState& state);
platform::Task<platform::Result<platform::Json>> shared_disconnect(CollaborationState& state);

}  // namespace teamloft::collaboration
