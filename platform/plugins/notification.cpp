/*
 * Puts notifications in line on the plugin's lane and carries the outcome back through a one-shot
 * answer. The lane either runs the call to the desktop service or drops it, and a drop is turned
 * into an error text. show_notification hands that answer to a task, while post_notification
 * discards it.
 */
#include "platform/plugins/notification.h"

#include <utility>

namespace platform {
namespace {

// Null when no plugin has this name or the one found is of another type; both callers check for
// it.
NotificationPlugin* notification_plugin(const App& app) {
  return dynamic_cast<NotificationPlugin*>(app.find_plugin(kNotificationPlugin));
}

std::string not_shown(PeerLane::Dropped why) {
  switch (why) {
    case PeerLane::Dropped::Replaced:
      return kNotificationReplaced;
    case PeerLane::Dropped::QueueFull:
      return "Desktop notification not shown: too many were waiting for the desktop";
    case PeerLane::Dropped::Ended:
      break;
  }
  return "Desktop notification not shown: the program is ending";
}

Task<Result<void>> answer_of(OneShot<Result<void>> answer) {
  auto received = co_await answer.receive();
  // An answer that ends without a value is reported as the program ending, so the waiting task
  // still gets an error.
  if (!received) co_return error(not_shown(PeerLane::Dropped::Ended));
  co_return std::move(*received);
}

// A coroutine of its own, so that show_notification can return a ready-made error as a task while
// staying an ordinary function.
Task<Result<void>> failed(std::string text) {
  co_return error(std::move(text));
}

}  // namespace

NotificationPlugin::NotificationPlugin(std::shared_ptr<NotificationService> service)
    : service_(std::move(service)), lane_("notifications", kMaxWaiting) {}

OneShot<Result<void>> NotificationPlugin::queue(std::string kind, std::string title,
                                                std::string body) {
  // Both callbacks hold a copy of the returned answer, so the caller hears from whichever one
  // runs.
  OneShot<Result<void>> answer;
  // The call holds the service itself, never the plugin: a call stuck in the server may outlive
  // the plugin.
  lane_.post(
      {.key = std::move(kind),
       .run = [service = service_, title = std::move(title), body = std::move(body),
               answer]() mutable { answer.send(service->show(title, body)); },
       .dropped = [answer](PeerLane::Dropped why) mutable { answer.send(error(not_shown(why))); }});
  return answer;
}

Task<Result<void>> show_notification(const App& app, std::string kind, std::string title,
                                     std::string body) {
  // Not a coroutine: the notification takes its place in line now, not when the task first runs.
  auto* plugin = notification_plugin(app);
  if (plugin == nullptr) return failed("the notification plugin is not registered");
  return answer_of(plugin->queue(std::move(kind), std::move(title), std::move(body)));
}

void post_notification(const App& app, std::string kind, std::string title, std::string body) {
  if (auto* plugin = notification_plugin(app)) {
    (void)plugin->queue(std::move(kind), std::move(title), std::move(body));
  }
}

}  // namespace platform
