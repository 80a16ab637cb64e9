// What the collaboration flows reach outside the process besides the service itself: the
// remembered sign-in's store and the user's browser, with the settings of the service client.
// The product uses the system's; tests hand in doubles, their CA and shorter deadlines.
#pragma once

#include <string>
#include <string_view>

#include "platform/system/browser.h"
#include "platform/system/credential_lane.h"
#include "src/collaboration/organization_events.h"
#include "src/collaboration/page_requests.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kCouldNotOpenBrowser = "Could not open your browser.";

struct CollaborationServices {
  // The remembered sign-in's store, asked on its lane.
  platform::CredentialLane* credentials = nullptr;
  platform::Browser* browser = nullptr;
  ServiceRequestOptions requests;
  // The organization event stream's socket: its message limit (tests add their CA).
  platform::net::WebSocketSettings event_socket = event_socket_settings();
};

// Asks the browser to open `url`; an exception of the back end counts as a failure to start.
platform::Result<void> open_guarded(platform::Browser& browser, const std::string& url) noexcept;

// The system's credential store and browser, with the product's client settings.
CollaborationServices system_services();

}  // namespace teamloft::collaboration
