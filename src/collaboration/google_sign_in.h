// Google sign-in through the system browser: the service hands out a ticket and Google's
// authorization page, the browser shows the page, and the client polls the service once a second
// until it reports the sign-in complete, the user cancels, or five minutes pass.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "src/collaboration/collaboration.h"
#include "src/collaboration/services.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kGoogleSignInInProgress =
    "Google sign-in is already in progress.";
inline constexpr std::string_view kCannotReachService = "Cannot reach the collaboration service.";
inline constexpr std::string_view kInvalidGoogleResponse = "Invalid Google sign-in response.";
inline constexpr std::string_view kInvalidGoogleUrl = "Invalid Google sign-in URL.";
inline constexpr std::string_view kUntrustedGoogleUrl =
    "The service returned an invalid Google sign-in URL.";
inline constexpr std::string_view kGoogleSignInCancelled = "Google sign-in cancelled.";
inline constexpr std::string_view kGoogleSignInTimedOut = "Google sign-in timed out. Try again.";
inline constexpr std::string_view kGoogleConnectionInterrupted =
    "The service connection was interrupted. Try Google sign-in again.";
inline constexpr std::string_view kInvalidGoogleAccount = "Invalid Google account response.";

// The wait before each poll, and how long after the browser opened polling goes on.
inline constexpr std::chrono::seconds kGooglePollInterval{1};
inline constexpr std::chrono::seconds kGoogleSignInDeadline{300};

// One poll of the service: the whole answer once it says "complete", nothing while it says
// "pending", or the sentence that ends the sign-in.
using GooglePoll = std::function<platform::Task<platform::Result<std::optional<platform::Json>>>()>;

// The poll cycle: a cancel or the deadline ends it, else wait a second and poll once.
platform::Task<platform::Result<platform::Json>> poll_google_sign_in(
    const std::atomic<bool>& cancel, platform::Clock::time_point deadline,
    const GooglePoll& poll_once);

// The whole flow: {"user": <the service's account value>} once the service reports the sign-in
// complete and the new session is installed and remembered, or the one sentence for the page.
platform::Task<platform::Result<platform::Json>> run_google_sign_in(std::string base_url,
                                                                    std::string time_zone,
                                                                    CollaborationState& state,
                                                                    CollaborationServices services);

// The page command `shared_google_auth`: `baseUrl`, `timeZone`, the state.
platform::Task<platform::Result<platform::Json>> shared_google_auth(std::string base_url,
                                                                    std::string time_zone,
                                                                    CollaborationState& state);

// The page command `shared_google_cancel`: asks a running sign-in to stop at its next look at
// the flag, and answers null whether or not one runs.
platform::Result<platform::Json> shared_google_cancel(CollaborationState& state);

}  // namespace teamloft::collaboration
