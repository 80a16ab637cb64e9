/*
 * Recognises test instances by the prefix of an environment variable, and turns version text into
 * its parts. The version parser works from the end of the text towards the front, removing the
 * build and pre-release suffixes before it splits the three numbers. package_info runs the
 * compiled-in version through that same parser.
 */
#include "config/app_identity.h"

#include <charconv>
#include <cstdlib>

#include "platform/base/utf8.h"

namespace teamloft::config {
namespace {

// The whole text must be a decimal number that fits 64 bits. "0" passes, while "", "01", "1x",
// "-1" and 18446744073709551616 are refused.
std::optional<std::uint64_t> parse_number(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

constexpr std::string_view kTestPrefix = "QuarryLight/Test/";

}  // namespace

bool is_test_instance(const char* credential_target) {
  // getenv gives null for an unset variable, and a string_view must not be built from null.
  if (!credential_target) return false;
  const std::string_view value(credential_target);
  return platform::is_valid_utf8(value) && value.size() >= kTestPrefix.size() &&
         value.substr(0, kTestPrefix.size()) == kTestPrefix;
}

bool is_test_instance() {
  return is_test_instance(std::getenv("QUARRYLIGHT_CREDENTIAL_TARGET"));
}

// The build is cut off first because it may itself contain a dash: "1.2.3+a-b" has build "a-b" and
// no pre-release. "1.2.3-rc.1+5" leaves "1.2.3", with "rc.1" and "5" set aside, so dots in a
// suffix are not taken for separators.
std::optional<SemanticVersion> parse_semantic_version(std::string_view text) {
  SemanticVersion version;
  if (const auto plus = text.find('+'); plus != std::string_view::npos) {
    version.build = std::string(text.substr(plus + 1));
    if (version.build.empty()) return std::nullopt;
    text = text.substr(0, plus);
  }
  if (const auto dash = text.find('-'); dash != std::string_view::npos) {
    version.pre_release = std::string(text.substr(dash + 1));
    if (version.pre_release.empty()) return std::nullopt;
    text = text.substr(0, dash);
  }
  const auto first = text.find('.');
  // With no first dot, second becomes npos as well, so one test covers both missing dots.
  const auto second = first == std::string_view::npos ? first : text.find('.', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  auto major = parse_number(text.substr(0, first));
  auto minor = parse_number(text.substr(first + 1, second - first - 1));
  auto patch = parse_number(text.substr(second + 1));
  if (!major || !minor || !patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  return version;
}

// The parse result is dereferenced unchecked, so kVersion must be a valid version.
PackageInfo package_info() {
  return PackageInfo{std::string(kProductName), *parse_semantic_version(kVersion), "Teamloft",
                     "Messages, calls and meetings for your teams.", "quarrylight"};
}

}  // namespace teamloft::config
