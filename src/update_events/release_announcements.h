// Release announcements: on the workspace's request, one task for the life of the process stays
// connected to the update service's announcement stream, reconnects after a growing wait when
// the connection fails or ends, and forwards every well-formed announcement to `main` as
// "teamloft-release-available".
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"
#include "src/update_events/subscription.h"

namespace teamloft::updates {

inline constexpr std::string_view kSubscriptionsMainOnly =
    "Update subscriptions are managed by the main window.";
inline constexpr std::string_view kSubscriptionUnavailable = "Update subscription unavailable.";
inline constexpr std::string_view kReleaseAvailableEvent = "teamloft-release-available";
inline constexpr std::string_view kAnnouncementsPath = "/updates/events";

// Connecting (TCP, TLS and the upgrade together), and the silence allowed before each message
// (a ping from the service starts it again).
inline constexpr std::chrono::seconds kAnnouncementConnectTimeout{15};
inline constexpr std::chrono::seconds kAnnouncementReadTimeout{65};
// A larger text, or any binary message, ends the connection.
inline constexpr std::size_t kAnnouncementLimit = 256;        // bytes
inline constexpr std::size_t kAnnouncementVersionLimit = 40;  // bytes
// The wait before connecting again: 1 s at first and after a connection that was open, doubled
// after each failed attempt up to 60 s.
inline constexpr std::chrono::seconds kFirstReconnectDelay{1};
inline constexpr std::chrono::seconds kLongestReconnectDelay{60};

struct AnnouncementStream {
  std::string url;           // "wss://" origin + "/updates/events"
  std::string extra_ca_pem;  // PEM certificates trusted besides the system's (tests)
};

// The product's stream: the update service's origin with scheme wss.
AnnouncementStream release_announcement_stream();

// A JSON object with `type` "release" and a `version` text of 1 to 40 bytes of ASCII letters,
// digits, ".", "+" and "-". Other members are allowed.
bool is_release_announcement(const platform::Json& value);

std::chrono::seconds next_reconnect_delay(std::chrono::seconds delay);

// The stream's task; it never ends on its own.
platform::Task<void> run_update_events(platform::App& app, AnnouncementStream stream);

// The page command: starts the task once, from `main` only; null.
platform::Result<platform::Json> subscribe_update_events(platform::Window caller,
                                                         platform::App& app,
                                                         Subscription& subscription);
platform::Result<platform::Json> subscribe_update_events_to(const platform::Window& caller,
                                                            platform::App& app,
                                                            Subscription& subscription,
                                                            AnnouncementStream stream);

}  // namespace teamloft::updates
