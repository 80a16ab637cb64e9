// How the shell answers a window's request under the application's origin.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/webview/asset_provider.h"

namespace platform {

// `path` is the request's path (a query is ignored). HTML documents get the content security
// policy with the document's script hashes added to "script-src".
std::optional<ServedAsset> serve_asset(const AssetProvider& assets, std::string_view path,
                                       std::string_view content_security_policy);

std::string mime_type_for(std::string_view key);

}  // namespace platform
