// How the shell answers a window's request under the application's origin.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/webview/asset_provider.h"

namespace platform {

// `path` is the request's path; a query or fragment is ignored. The path loses one trailing "/",
// is percent-decoded (invalid UTF-8 replaced by U+FFFD), and names the key "/index.html" when
// empty. A key that misses is tried again with ".html", then "/index.html" appended, then as
// "/index.html" itself; nothing when all four miss. An HTML document is read as UTF-8 text and
// carries the policy, with the document's script hashes added to "script-src", as the first
// element of its head; other assets are served as stored.
std::optional<ServedAsset> serve_asset(const AssetProvider& assets, std::string_view path,
                                       std::string_view content_security_policy);

// The key that a request path names before any fallback.
std::string asset_key_for_path(std::string_view path);

// `policy` with `sources` appended to its `directive`; a policy without that directive gets one,
// holding the sources of "default-src" and then `sources`.
std::string policy_with_sources(std::string_view policy, std::string_view directive,
                                const std::vector<std::string>& sources);

// `policy` with `hashes` appended to its "script-src" directive.
std::string policy_with_script_hashes(std::string_view policy,
                                      const std::vector<std::string>& hashes);

// `html` with a <meta http-equiv="Content-Security-Policy"> of `policy` as the first element of
// its head.
std::string with_policy_element(std::string_view html, std::string_view policy);

// A content type that fits the key's extension.
std::string mime_type_for(std::string_view key);

}  // namespace platform
