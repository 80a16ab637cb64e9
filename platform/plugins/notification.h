// The notification plugin: desktop notifications raised by the native side. Pages are granted
// none of its commands, so it offers them none; the program shows notifications through
// `show_notification`.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/runtime.h"
#include "platform/system/notification_service.h"
#include "platform/webview/app.h"

namespace platform {

inline constexpr char kNotificationPlugin[] = "notification";

class NotificationPlugin final : public Plugin {
 public:
  // The program passes the desktop's notification service; tests a recording one. A shown
  // notification keeps the service alive until the service has answered, also when nobody waits
  // for the answer any more.
  explicit NotificationPlugin(std::shared_ptr<NotificationService> service)
      : service_(std::move(service)) {}

  std::string name() const override { return kNotificationPlugin; }
  Result<void> initialize(App&) override { return success(); }

  const std::shared_ptr<NotificationService>& service() const { return service_; }

 private:
  std::shared_ptr<NotificationService> service_;
};

// Shows a notification through the app's notification plugin; an error when it has none.
Task<Result<void>> show_notification(const App& app, std::string title, std::string body);
// Shows a notification without waiting for it or telling how it went.
void post_notification(const App& app, std::string title, std::string body);

}  // namespace platform
