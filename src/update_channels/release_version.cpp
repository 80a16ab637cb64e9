/*
 * Parses release versions of the form 1.5.0 or 1.5.0-beta.3 and answers two questions about them:
 * whether a text is a stable release, and whether a beta's three main numbers lie above a stable
 * release's. Both answers go through parse_release_version, so malformed text gives false rather
 * than an error.
 */
#include "src/update_channels/release_version.h"

#include <charconv>
#include <tuple>

namespace teamloft::updates {
namespace {

constexpr std::string_view kBetaMarker = "-beta.";

// Digits only, no leading zero unless the number is "0", within 64 bits.
std::optional<std::uint64_t> parse_number(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for 64 bits is reported by from_chars as a problem: 18446744073709551615 is
  // read, one more is refused.
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ReleaseVersion> parse_release_version(std::string_view text) {
  if (text.size() > kMaxReleaseVersionBytes) return std::nullopt;
  ReleaseVersion version;
  std::string_view core = text;
  // "1.5.0-beta.3" splits into the core "1.5.0" and the number 3. Any other suffix stays in the
  // core, where "1.5.0-rc" fails because its last piece is not all digits.
  if (const auto marker = text.find(kBetaMarker); marker != std::string_view::npos) {
    const auto beta = parse_number(text.substr(marker + kBetaMarker.size()));
    if (!beta) return std::nullopt;
    version.kind = ReleaseKind::Beta;
    version.beta = *beta;
    core = text.substr(0, marker);
  }
  std::uint64_t* fields[] = {&version.major, &version.minor, &version.patch};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto dot = core.find('.');
    const bool last = i == 2;
    // Exactly three pieces: the last one may hold no dot, the others must end at one.
    if (last != (dot == std::string_view::npos)) return std::nullopt;
    // For the last piece dot is npos, so substr takes all that remains.
    const auto number = parse_number(core.substr(0, dot));
    if (!number) return std::nullopt;
    *fields[i] = *number;
    if (!last) core = core.substr(dot + 1);
  }
  return version;
}

bool is_stable_release_version(std::string_view text) {
  const auto version = parse_release_version(text);
  return version && version->kind == ReleaseKind::Stable;
}

bool beta_ahead_of_stable(std::string_view beta, std::string_view stable) {
  const auto b = parse_release_version(beta);
  const auto s = parse_release_version(stable);
  if (!b || !s || b->kind != ReleaseKind::Beta || s->kind != ReleaseKind::Stable) return false;
  // The beta number takes no part: 1.5.0-beta.9 is not ahead of 1.5.0. Fields compare as numbers,
  // so 1.10.0-beta.1 is ahead of 1.9.3.
  return std::tie(b->major, b->minor, b->patch) > std::tie(s->major, s->minor, s->patch);
}

}  // namespace teamloft::updates
