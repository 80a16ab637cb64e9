// The content security policy of every page and the other security settings of the shell.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace teamloft::config {

// The vendor's service host: the pages reach it over https and wss, frames come from it, and it
// serves the release channels, manifests and announcements of the updater.
inline constexpr std::string_view kVendorServiceHost = "updates.teamloft.example";

// `scheme`://kVendorServiceHost, for example "https://updates.teamloft.example".
std::string vendor_service_origin(std::string_view scheme);

// The origins that the policy names by role.
struct PolicyOrigins {
  std::string service_host;              // the vendor's service host (https and wss)
  std::string gif_api;                   // the GIF-search service's API origin (https)
  std::array<std::string, 3> gif_media;  // its static-content origins (https)
};

PolicyOrigins policy_origins();

// The policy text: eleven directives joined by "; ", sources by " ".
std::string content_security_policy(const PolicyOrigins& origins = policy_origins());

// How pages reach the native side.
enum class IpcPattern { Brownfield };

struct SecuritySettings {
  std::string content_security_policy;
  std::optional<std::string> development_content_security_policy;  // none
  bool freeze_prototype = false;
  bool disable_policy_additions = false;  // the shell's own additions stay on
  bool local_file_protocol = false;       // pages cannot load local files through the shell
  std::vector<std::string> local_file_scope;
  IpcPattern pattern = IpcPattern::Brownfield;
  std::vector<std::string> capabilities;  // none: grants are resolved ahead of the shell
  std::vector<std::pair<std::string, std::string>> extra_headers;
};

SecuritySettings security_settings();

}  // namespace teamloft::config
