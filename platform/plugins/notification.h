// The notification plugin: desktop notifications raised by the native side. Pages are granted
// none of its commands, so it offers them none; the program shows notifications through
// `show_notification`.
#pragma once

#include <string>

#include "platform/system/notification_service.h"
#include "platform/webview/app.h"

namespace platform {

inline constexpr char kNotificationPlugin[] = "notification";

class NotificationPlugin final : public Plugin {
 public:
  // The program passes the desktop's notification service; tests a recording one.
  explicit NotificationPlugin(NotificationService& service) : service_(service) {}

  std::string name() const override { return kNotificationPlugin; }
  Result<void> initialize(App&) override { return success(); }

  Result<void> show(const std::string& title, const std::string& body) {
    return service_.show(title, body);
  }

 private:
  NotificationService& service_;
};

// Shows a notification through the app's notification plugin; an error when it has none.
Result<void> show_notification(const App& app, const std::string& title, const std::string& body);

}  // namespace platform
