// The vendor's service origin: it serves the release channels, manifests and announcements,
// and the pages may reach it directly over https and wss.
#pragma once

#include <string_view>

namespace teamloft::config {

inline constexpr std::string_view kVendorServiceHost = "updates.teamloft.example";
inline constexpr std::string_view kUpdateServiceOrigin = "https://updates.teamloft.example";

}  // namespace teamloft::config
