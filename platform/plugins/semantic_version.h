// Semantic versions as the updater reads them: major.minor.patch, then "-" and dot-separated
// pre-release identifiers and "+" and build metadata when present; ordered by Semantic Versioning
// 2.0.0 precedence, with the build metadata as a last tie-break.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre_release;  // empty when none
  std::string build;        // empty when none
  friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

std::optional<SemanticVersion> parse_semantic_version(std::string_view text);
// The canonical text: major.minor.patch[-pre][+build].
std::string to_text(const SemanticVersion& version);
// Precedence first (a version without a pre-release part ranks above the same version with one);
// equal precedence is decided by the build metadata's byte order.
std::strong_ordering compare_versions(const SemanticVersion& a, const SemanticVersion& b);

}  // namespace platform
