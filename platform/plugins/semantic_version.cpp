/*
 * Parses, prints and orders semantic versions. Parsing cuts the build part off first, then the
 * pre-release, and what remains must be three plain numbers. Comparison goes through the numbers,
 * then the pre-release identifiers one by one, then the build text. It relies on the parser having
 * refused empty identifiers and leading zeros.
 */
#include "platform/plugins/semantic_version.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <vector>

namespace platform {
namespace {

bool all_digits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_identifier_char(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// "0" passes but "01" does not, and a number beyond 64 bits, such as 18446744073709551616, is
// refused rather than wrapped.
std::optional<std::uint64_t> parse_number(std::string_view text) {
  if (!all_digits(text) || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Empty parts are kept, so "1..2" gives "1", "" and "2" and empty text gives one empty part; the
// callers' checks then refuse them.
std::vector<std::string_view> split_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto dot = text.find('.');
    parts.push_back(text.substr(0, dot));
    if (dot == std::string_view::npos) return parts;
    text.remove_prefix(dot + 1);
  }
}

// With `numeric_rules`, as for pre-releases, "01" is refused; build parts may have it. "0a" passes
// either way, since it is not a number.
bool valid_identifiers(std::string_view text, bool numeric_rules) {
  for (const auto part : split_dots(text)) {
    if (part.empty() || !std::all_of(part.begin(), part.end(), is_identifier_char)) return false;
    if (numeric_rules && all_digits(part) && part.size() > 1 && part.front() == '0') return false;
  }
  return true;
}

std::strong_ordering compare_identifiers(std::string_view a, std::string_view b) {
  const bool a_numeric = all_digits(a);
  const bool b_numeric = all_digits(b);
  if (a_numeric && b_numeric) {
    // Without leading zeros the longer number is the larger, and equal lengths compare as text. So
    // "9" ranks below "10", and no length can overflow.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
  }
  // Numeric identifiers rank below alphanumeric ones.
  if (a_numeric != b_numeric)
    return a_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

std::strong_ordering compare_pre_release(std::string_view a, std::string_view b) {
  // A release ranks above its pre-releases: for 1.0.0 against 1.0.0-rc this compares true with
  // false, which is greater.
  if (a.empty() || b.empty()) return a.empty() <=> b.empty();
  const auto left = split_dots(a);
  const auto right = split_dots(b);
  for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
    if (auto order = compare_identifiers(left[i], right[i]); order != 0) return order;
  }
  // When the shared identifiers are equal, the longer list ranks higher: "alpha" comes before
  // "alpha.1".
  return left.size() <=> right.size();
}

}  // namespace

std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
  SemanticVersion version;
  // The build goes first because it may itself contain a dash: in "1.0.0+a-b" the dash must not
  // start a pre-release.
  if (const auto plus = text.find('+'); plus != std::string_view::npos) {
    version.build = std::string(text.substr(plus + 1));
    if (!valid_identifiers(version.build, false)) return std::nullopt;
    text = text.substr(0, plus);
  }
  // The cut is at the first dash, so "1.0.0-x-y" has the pre-release "x-y".
  if (const auto dash = text.find('-'); dash != std::string_view::npos) {
    version.pre_release = std::string(text.substr(dash + 1));
    if (!valid_identifiers(version.pre_release, true)) return std::nullopt;
    text = text.substr(0, dash);
  }
  const auto parts = split_dots(text);
  if (parts.size() != 3) return std::nullopt;
  const auto major = parse_number(parts[0]);
  const auto minor = parse_number(parts[1]);
  const auto patch = parse_number(parts[2]);
  if (!major || !minor || !patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  return version;
}

std::string to_text(const SemanticVersion& version) {
  std::string text = std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                     std::to_string(version.patch);
  if (!version.pre_release.empty()) text += "-" + version.pre_release;
  if (!version.build.empty()) text += "+" + version.build;
  return text;
}

std::strong_ordering compare_versions(const SemanticVersion& a, const SemanticVersion& b) {
  if (auto order = std::tie(a.major, a.minor, a.patch) <=> std::tie(b.major, b.minor, b.patch);
      order != 0) {
    return order;
  }
  if (auto order = compare_pre_release(a.pre_release, b.pre_release); order != 0) return order;
  // Semantic versioning gives builds no rank, but here they break ties as plain text, so "+9"
  // comes after "+10" and versions differing in build alone are not equal.
  return a.build.compare(b.build) <=> 0;
}

}  // namespace platform
