// Presence from the user's session: locked, asleep or idle. The state follows the session's
// notifications, every window hears each change ("session-lock-changed"), a heartbeat reports
// it to the collaboration service, and the workspace page asks for it with two commands.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/system/idle_time.h"
#include "platform/system/session_monitor.h"
#include "platform/webview/app.h"
#include "src/collaboration/collaboration.h"
#include "src/collaboration/service_client.h"
#include "src/session_lock/presence.h"

namespace teamloft {

inline constexpr std::string_view kAvailabilityManagedByMain =
    "Availability is managed by the main window.";
inline constexpr std::string_view kIdleDetectionUnavailable =
    "Windows idle detection is unavailable.";
inline constexpr std::string_view kSessionLockChanged = "session-lock-changed";
inline constexpr std::string_view kSessionLockPath = "/me/session-lock";

// The heartbeat waits this long for a wake-up before it looks again.
inline constexpr std::chrono::seconds kHeartbeatPeriod{15};
// `idle_seconds` answers 0 for this long after the session became active.
inline constexpr std::chrono::seconds kRecentlyActiveWindow{5};

// POSTs one presence report (`json_body`) to "{base}/me/session-lock" with the session's token;
// true when the service accepted it (2xx with a JSON body, or 204). No failure is told apart.
platform::Task<bool> post_session_lock(collaboration::Session session, std::string json_body,
                                       collaboration::ServiceClientSettings settings);

// How the heartbeat sends a report; tests on the virtual clock put a double here.
using PresenceSender =
    std::function<platform::Task<bool>(collaboration::Session session, std::string json_body)>;

// What presence uses outside the program: the session of the system, and the service.
struct PresenceEnvironment {
  // Shared with the lock reads on the session's lane, which may outlive the reader that asked;
  // the system's monitor is kept for the process and owned by nobody.
  std::shared_ptr<platform::SessionMonitor> monitor{std::shared_ptr<platform::SessionMonitor>(),
                                                    &platform::system_session_monitor()};
  PresenceSender send = [](collaboration::Session session, std::string json_body) {
    const collaboration::ServiceClientSettings product;
    return post_session_lock(std::move(session), std::move(json_body), product);
  };
};

struct PresenceStatus {
  std::string client_id;
  bool locked = false;
  bool sleeping = false;

  platform::RecordJson to_record() const {
    platform::RecordJson record = platform::RecordJson::object();
    record["clientId"] = client_id;
    record["locked"] = locked;
    record["sleeping"] = sleeping;
    return record;
  }
};

// Called once by the setup hook: installs the session watch, starts the heartbeat and has the
// session's lock state read in the background, recorded when it comes (no event, no count);
// until then `locked` stays false. Asks nothing of the system on the calling thread. Never
// fails: whatever goes wrong is left out.
void start_session_presence(platform::App& app);
void start_session_presence(platform::App& app, PresenceEnvironment environment);

// Follows the session through `monitor` for as long as `main` lives. True only when the watch
// follows this session's lock and unlock already; a watch that does not yet, or sees only
// suspend and resume, is kept too, and tells when it starts or stops following.
bool install_session_watch(platform::App& app, platform::SessionMonitor& monitor);

// What the session watch does with one notification, on the main thread.
void handle_session_event(platform::App& app, platform::SessionEvent event);

// Counts a change, wakes the heartbeat and tells every window whether the user is away now.
void publish_presence_change(platform::App& app, Presence& presence);

// Whether the session became active (neither locked nor asleep) less than 5 whole seconds ago.
bool became_active_recently(Presence& presence);

// Reads the lock state on the lane of the session's peer (the system bus), never on the
// caller's thread or the blocking pool: a silent bus delays only presence. Nothing when it
// cannot be told or when the lane has no room for another read.
platform::Task<std::optional<platform::SessionLock>> read_lock_in_background(
    std::shared_ptr<platform::SessionMonitor> monitor);

// The task that reports presence to the service, for the life of the process. While the session
// watch does not follow the session, it polls the lock state at each cycle.
platform::Task<void> run_presence_heartbeat(platform::App& app, PresenceEnvironment environment);

// Page commands, for `main` only.
platform::Result<std::uint64_t> idle_seconds(platform::Window caller, Presence& presence);
platform::Result<std::uint64_t> idle_seconds_from(const platform::Window& caller,
                                                  Presence& presence, platform::IdleTime& idle);
platform::Result<PresenceStatus> session_presence(platform::Window caller, Presence& presence);

}  // namespace teamloft
