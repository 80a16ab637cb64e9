// Which service base URLs a user may sign in to: HTTPS anywhere, plain HTTP only on this computer
// (for development), and nothing but scheme, host and port.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kEnterValidServiceUrl = "Enter a valid service URL.";
inline constexpr std::string_view kUseHttpsServiceUrl =
    "Use an HTTPS service URL, or HTTP on localhost for development.";

// The normalised base (serialised URL without its final "/"), or one of the two sentences above.
platform::Result<std::string> validate_service_url(std::string_view text);

}  // namespace teamloft::collaboration
