// The default browser through GIO: the desktop's handler for the address's scheme, as the user
// chose it (mimeapps.list, x-scheme-handler/<scheme>). GIO starts the handler directly with an
// argument list, never through a shell, and does not wait for it; without a main loop it
// detaches the child so that nothing is left to reap.
#include <gio/gio.h>

#include <string>

#include "platform/system/browser.h"
#include "platform/system/linux/session_bus.h"

namespace platform {
namespace {

class DesktopBrowser final : public Browser {
 public:
  Result<void> open(std::string_view url) override {
    const std::string text(url);
    // The launch may go through the session bus (activation, the desktop's portal).
    if (GDBusConnection* bus = take_session_bus(nullptr)) g_object_unref(bus);
    GError* failure = nullptr;
    if (g_app_info_launch_default_for_uri(text.c_str(), nullptr, &failure)) return success();
    std::string diagnostic = "no browser could be started";
    if (failure != nullptr) {
      diagnostic += ": ";
      diagnostic += failure->message;
      g_error_free(failure);
    }
    return error(std::move(diagnostic));
  }
};

}  // namespace

Browser& system_browser() {
  static DesktopBrowser browser;
  return browser;
}

Result<void> open_in_browser(std::string_view url) {
  return system_browser().open(url);
}

}  // namespace platform
