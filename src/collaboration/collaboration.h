// The one connection state of the collaboration service and the signed-in session it holds.
// Readers take a copy under the state's lock and never keep a reference past it.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/guard.h"
#include "platform/base/result.h"
#include "platform/runtime/owned.h"
#include "src/collaboration/keyring_repair.h"
#include "src/collaboration/session_steps.h"

namespace teamloft::collaboration {

struct Session {
  std::string base;                            // validated service base URL, without a final "/"
  std::string token;                           // bearer token of the account
  std::optional<std::string> organization_id;  // selected organization, as the page passed it

  friend bool operator==(const Session&, const Session&) = default;
};

// Registered once by the shell inside a BreakableMutex; empty at start. It holds no HTTP client:
// every operation builds its own.
struct Collaboration {
  std::optional<Session> current_session;
  std::optional<std::shared_ptr<std::atomic<bool>>> google_cancel;
  // The organization's event stream; it ends with the state.
  std::optional<platform::OwnedTask> events_task;
};

// The state and the line of the steps that change it. The lock is held only for the changes
// themselves; a step that also waits for the keyring holds its turn in `steps` instead.
struct CollaborationState : platform::BreakableMutex<Collaboration> {
  SessionSteps steps;
  // Declared last, so that its rewrites, which use the state and the line, end first.
  KeyringRepair keyring_repair;
};

// Ends the organization's event stream, if one runs; called with the state's lock held, which
// the stream never takes.
void stop_events_stream(Collaboration& collaboration);

inline constexpr std::string_view kConnectionBusy = "Connection is busy.";
inline constexpr std::string_view kSignInToContinue = "Sign in to continue.";
inline constexpr std::string_view kSignInForDeviceSettings = "Sign in to load device settings.";

// A copy of the signed-in session, or "Connection is busy." / "Sign in to continue.".
platform::Result<Session> signed_in_session(CollaborationState& state);

// The signed-in service base, which keeps each service's saved device names apart.
platform::Result<std::string> device_settings_service_url(CollaborationState& state);

}  // namespace teamloft::collaboration
