// The web interface as the shell serves it to the windows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AssetProvider {
 public:
  virtual ~AssetProvider() = default;
  // The file's bytes, decompressed afresh on every call; nothing when the key is unknown.
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  // Script sources to add to the policy of the HTML document `key`.
  virtual std::vector<std::string> script_hashes(std::string_view key) const = 0;
  virtual std::vector<std::string> keys() const = 0;
};

// A served response: the bytes and their content type. An HTML document already carries its
// policy inside; `content_security_policy` is the same text (for any other asset the plain
// policy) for back ends that can send it as the response header as well.
struct ServedAsset {
  std::string key;
  std::string mime_type;
  std::string bytes;
  std::string content_security_policy;
};

}  // namespace platform
