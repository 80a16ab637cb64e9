#include "src/lib/trust.h"

#include "platform/base/uuid.h"

namespace teamloft {
namespace {

bool trusted_label(std::string_view label) {
  constexpr std::string_view kMeeting = "meeting-";
  constexpr std::string_view kCall = "call-";
  if (label.substr(0, kMeeting.size()) == kMeeting) {
    return platform::parse_uuid(label.substr(kMeeting.size())).has_value();
  }
  if (label.substr(0, kCall.size()) == kCall) {
    return platform::parse_uuid(label.substr(kCall.size())).has_value();
  }
  return label == "main";
}

// The application's own origin is only the shell's `app` scheme on "localhost", never with a
// port or credentials. An http(s) page on "app.localhost" is not ours: Chromium resolves every
// "*.localhost" name to loopback, so such a page is whatever listens on this machine's port.
bool application_url(const std::optional<platform::Url>& url) {
  if (!url || url->scheme != "app" || !url->host || *url->host != "localhost") return false;
  return !url->port && url->username.empty() && url->password.empty();
}

}  // namespace

platform::PermissionAnswer is_untrusted_webview(std::string_view label,
                                                const std::optional<platform::Url>& url,
                                                unsigned kind) {
  if (kind != platform::kMicrophone && kind != platform::kCamera) {
    return platform::PermissionAnswer::Default;
  }
  return trusted_label(label) && application_url(url) ? platform::PermissionAnswer::Allow
                                                      : platform::PermissionAnswer::Deny;
}

std::optional<platform::Url> read_window_url(const platform::Window& window) {
  auto text = platform::read_webview_url(window);
  if (!text) return std::nullopt;
  return platform::parse_url(*text);
}

platform::PermissionAnswer decide_webview_permission(const platform::Window& window,
                                                     unsigned kind) {
  return is_untrusted_webview(window.label(), read_window_url(window), kind);
}

}  // namespace teamloft
