// Release version texts of the update channels: "major.minor.patch", optionally followed by
// "-beta." and a beta number. Read strictly: no leading zeros, every number within 64 bits, at
// most 40 bytes. A text outside that grammar simply has no release version.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace teamloft::updates {

enum class ReleaseKind { Beta, Stable };

struct ReleaseVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::uint64_t beta = 0;  // 0 for a stable version
  ReleaseKind kind = ReleaseKind::Stable;
  friend bool operator==(const ReleaseVersion&, const ReleaseVersion&) = default;
};

inline constexpr std::size_t kMaxReleaseVersionBytes = 40;

std::optional<ReleaseVersion> parse_release_version(std::string_view text);
bool is_stable_release_version(std::string_view text);
// True only when `beta` is a beta release, `stable` a stable one, and the beta's
// (major, minor, patch) is greater; the beta number plays no part.
bool beta_ahead_of_stable(std::string_view beta, std::string_view stable);

}  // namespace teamloft::updates
