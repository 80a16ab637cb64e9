#include "platform/plugins/notification.h"

namespace platform {

Result<void> show_notification(const App& app, const std::string& title, const std::string& body) {
  auto* plugin = dynamic_cast<NotificationPlugin*>(app.find_plugin(kNotificationPlugin));
  if (plugin == nullptr) return error("the notification plugin is not registered");
  return plugin->show(title, body);
}

}  // namespace platform
