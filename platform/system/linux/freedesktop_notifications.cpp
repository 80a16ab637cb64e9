// Notifications through the freedesktop notification service on the session bus, with GIO's
// D-Bus client. A server that announces "body-markup" reads the body as markup, so the body
// is escaped for such a server: a caller name like "<b>Ann & Bo</b>" shows as typed.
#include <gio/gio.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/system/linux/session_bus.h"
#include "platform/system/notification_service.h"

namespace platform {
namespace {

constexpr char kService[] = "org.freedesktop.Notifications";
constexpr char kPath[] = "/org/freedesktop/Notifications";
constexpr char kInterface[] = "org.freedesktop.Notifications";
// Each call is bounded: the notification plugin's lane makes one call at a time, and a server
// that hangs must not keep the notifications behind it waiting for long.
constexpr int kCallTimeoutMs = 3000;
// The server decides how long a notification stays.
constexpr gint32 kServerDefaultExpiry = -1;

std::string describe(GError* failure, const char* doing) {
  std::string text = std::string("Desktop notification failed (") + doing + ")";
  if (failure != nullptr) {
    text += ": ";
    text += failure->message;
    g_error_free(failure);
  }
  return text;
}

std::string escape_markup(const std::string& text) {
  gchar* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
  std::string result(escaped);
  g_free(escaped);
  return result;
}

class FreedesktopNotifications final : public NotificationService {
 public:
  Result<void> show(const std::string& title, const std::string& body) override {
    GError* failure = nullptr;
    GDBusConnection* bus = take_session_bus(&failure);
    if (bus == nullptr) return error(describe(failure, "session bus"));
    auto capabilities = server_capabilities(bus);
    if (!capabilities) {
      g_object_unref(bus);
      return capabilities.error();
    }
    const bool markup =
        std::find(capabilities->begin(), capabilities->end(), "body-markup") != capabilities->end();
    const std::string shown_body = markup ? escape_markup(body) : body;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, kService, kPath, kInterface, "Notify",
        g_variant_new("(susssasa{sv}i)", "Teamloft", 0u, "", title.c_str(), shown_body.c_str(),
                      nullptr, nullptr, kServerDefaultExpiry),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &failure);
    g_object_unref(bus);
    if (reply == nullptr) return error(describe(failure, "Notify"));
    g_variant_unref(reply);
    return success();
  }

 private:
  static Result<std::vector<std::string>> server_capabilities(GDBusConnection* bus) {
    GError* failure = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, kService, kPath, kInterface, "GetCapabilities", nullptr, G_VARIANT_TYPE("(as)"),
        G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, &failure);
    if (reply == nullptr) return error(describe(failure, "GetCapabilities"));
    std::vector<std::string> capabilities;
    GVariantIter* items = nullptr;
    const gchar* item = nullptr;
    g_variant_get(reply, "(as)", &items);
    while (g_variant_iter_next(items, "&s", &item)) capabilities.emplace_back(item);
    g_variant_iter_free(items);
    g_variant_unref(reply);
    return capabilities;
  }
};

}  // namespace

NotificationService& system_notification_service() {
  static FreedesktopNotifications service;
  return service;
}

}  // namespace platform
