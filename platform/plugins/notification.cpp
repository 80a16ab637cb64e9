#include "platform/plugins/notification.h"

#include <utility>

namespace platform {
namespace {

NotificationPlugin* notification_plugin(const App& app) {
  return dynamic_cast<NotificationPlugin*>(app.find_plugin(kNotificationPlugin));
}

// The service waits for the desktop's answer, so it is asked on the blocking pool: a
// notification server that hangs must hold up neither the event loop nor a runtime thread.
Task<Result<void>> show_through(std::shared_ptr<NotificationService> service, std::string title,
                                std::string body) {
  co_return co_await run_blocking([service = std::move(service), title = std::move(title),
                                   body = std::move(body)] { return service->show(title, body); });
}

}  // namespace

Task<Result<void>> show_notification(const App& app, std::string title, std::string body) {
  auto* plugin = notification_plugin(app);
  if (plugin == nullptr) co_return error("the notification plugin is not registered");
  co_return co_await show_through(plugin->service(), std::move(title), std::move(body));
}

void post_notification(const App& app, std::string title, std::string body) {
  auto* plugin = notification_plugin(app);
  if (plugin == nullptr) return;
  // Nobody waits for the outcome: the task ends with the service's answer or its deadline.
  // It holds the service, never the plugin, which may go first.
  platform::spawn_task([service = plugin->service(), title = std::move(title),
                        body = std::move(body)]() -> Task<void> {
    (void)co_await show_through(service, title, body);
  });
}

}  // namespace platform
