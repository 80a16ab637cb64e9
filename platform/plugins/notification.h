// The notification plugin: desktop notifications raised by the native side. Pages are granted
// none of its commands, so it offers them none; the program shows notifications through
// `show_notification`.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/peer_lane.h"
#include "platform/runtime/runtime.h"
#include "platform/system/notification_service.h"
#include "platform/webview/app.h"

namespace platform {

inline constexpr char kNotificationPlugin[] = "notification";

// What a notification that never reached the desktop answers when a newer one of its kind took
// its place while it waited.
inline constexpr char kNotificationReplaced[] =
    "Desktop notification not shown: a newer one of its kind took its place";

class NotificationPlugin final : public Plugin {
 public:
  // At most this many notifications wait for the desktop at once; with one waiting per kind,
  // only a program with that many kinds reaches it.
  static constexpr std::size_t kMaxWaiting = 8;

  // The program passes the desktop's notification service; tests a recording one. The service
  // is asked on a lane of its own: a notification server that never answers holds up only
  // notifications, and those that pile up behind it are merged by kind.
  explicit NotificationPlugin(std::shared_ptr<NotificationService> service);

  std::string name() const override { return kNotificationPlugin; }
  Result<void> initialize(App&) override { return success(); }

  // Queues a notification at once, in the order of the calls; the answer comes once the
  // service has answered, or once it has been dropped (for one, `kNotificationReplaced`).
  OneShot<Result<void>> queue(std::string kind, std::string title, std::string body);

 private:
  std::shared_ptr<NotificationService> service_;
  // Declared last: it ends first, before the service it asks goes.
  PeerLane lane_;
};

// Shows a notification through the app's notification plugin; an error when it has none. It is
// queued when this is called, and the task answers once the desktop has answered. A notification
// still waiting when a newer one of the same `kind` is shown gives way to it.
Task<Result<void>> show_notification(const App& app, std::string kind, std::string title,
                                     std::string body);
// Shows a notification without waiting for it or telling how it went.
void post_notification(const App& app, std::string kind, std::string title, std::string body);

}  // namespace platform
