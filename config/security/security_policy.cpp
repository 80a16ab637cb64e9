#include "config/security/security_policy.h"

namespace teamloft::config {
namespace {

struct Directive {
  std::string_view name;
  std::vector<std::string> sources;
};

std::vector<Directive> directives(const PolicyOrigins& origins) {
  const std::string service_https = "https://" + origins.service_host;
  const std::string service_wss = "wss://" + origins.service_host;
  // No loopback origin: pages reach the native side over the shell's own channel, and a
  // "*.localhost" origin would be whatever listens on this machine. The shell adds the one that
  // is its own, its byte channels' server at its exact port, to the pages it serves.
  std::vector<std::string> connect{"'self'", "ipc:", service_wss, service_https, origins.gif_api};
  connect.insert(connect.end(), origins.gif_media.begin(), origins.gif_media.end());
  return {
      {"default-src", {"'self'"}},
      {"script-src", {"'self'", "'wasm-unsafe-eval'"}},
      {"worker-src", {"'self'", "blob:"}},
      {"style-src", {"'self'", "'unsafe-inline'"}},
      {"font-src", {"'self'", "data:"}},
      {"img-src", {"'self'", "data:", "blob:", "https:"}},
      {"media-src", {"'self'", "blob:", "https:"}},
      {"connect-src", std::move(connect)},
      {"object-src", {"'none'"}},
      {"frame-src", {service_https}},
      {"base-uri", {"'self'"}},
  };
}

}  // namespace

std::string vendor_service_origin(std::string_view scheme) {
  return std::string(scheme) + "://" + std::string(kVendorServiceHost);
}

PolicyOrigins policy_origins() {
  return {
      std::string(kVendorServiceHost),
      "https://api.gif-search.example",
      {"https://media.gif-search.example", "https://media1.gif-search.example",
       "https://media2.gif-search.example"},
  };
}

std::string content_security_policy(const PolicyOrigins& origins) {
  std::string text;
  for (const auto& directive : directives(origins)) {
    if (!text.empty()) text += "; ";
    text += directive.name;
    for (const auto& source : directive.sources) text += " " + source;
  }
  return text;
}

SecuritySettings security_settings() {
  SecuritySettings settings;
  settings.content_security_policy = content_security_policy();
  return settings;
}

}  // namespace teamloft::config
