// Settings of the deep-link and updater plugins, read by each plugin when it is set up.
#pragma once

#include <string_view>

#include "platform/base/json.h"

namespace teamloft::config {

inline constexpr std::string_view kDeepLinkScheme = "teamloft";
// The release-signature public key: a two-line minisign public-key file in Base64. Only the
// public half lives here; the signing half is kept by the release process.
inline constexpr std::string_view kUpdaterPublicKey =
    "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgOUJBNTZGRTQ5MDQ3NzAyNwpSV1FuY0VlUTVHK2xtd0"
    "J0OG1RcDlFME45cURENk5LWTFjZVd6ZFpNRHRINVpnMHRLb0dmczFCVgo=";

// {"deep-link": {...}, "updater": {...}}, in that order.
platform::RecordJson plugin_settings();

}  // namespace teamloft::config
