// The product's identity and package information, fixed at build time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace teamloft::config {

inline constexpr std::string_view kProductName = "Teamloft";
inline constexpr std::string_view kVersion = "0.1.228";
inline constexpr std::string_view kIdentifier = "com.quarrylight.desktop";

// A test instance: `QUARRYLIGHT_CREDENTIAL_TARGET` is set, valid UTF-8, at least 17 bytes, and
// begins with exactly "QuarryLight/Test/". Such a process keeps its settings apart and leaves
// shared things (the single instance, the download folders) alone.
bool is_test_instance(const char* credential_target);
bool is_test_instance();

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre_release;
  std::string build;
  friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

// major.minor.patch with optional "-pre" and "+build"; numbers without leading zeros.
std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

struct PackageInfo {
  std::string name;
  SemanticVersion version;
  std::string authors;
  std::string description;
  std::string crate_name;
};

PackageInfo package_info();

// The bundle's icon files, in packaging order.
inline constexpr std::string_view kBundleIcons[] = {"icons/32x32.png", "icons/128x128.png",
                                                    "icons/128x128@2x.png", "icons/icon.icns",
                                                    "icons/icon.ico"};

// Where the web interface is served from while developing it; unused in release builds.
inline constexpr std::string_view kDevelopmentServer = "http://localhost:5173";
inline constexpr std::string_view kFrontendFolder = "../dist";

}  // namespace teamloft::config
