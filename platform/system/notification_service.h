// Desktop notifications: a title and a body shown by the desktop's notification service.
// Program code reaches them through the notification plugin; the back end is the desktop's
// notification server on Linux, a recording double in tests.
#pragma once

#include <string>

#include "platform/base/result.h"

namespace platform {

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // Shows one notification; the texts are plain text, never markup. Blocks until the service
  // has answered (or a short deadline has passed), so the program asks it only on the
  // notification plugin's own lane, never on the event loop or the runtime's threads.
  virtual Result<void> show(const std::string& title, const std::string& body) = 0;
};

// The notification service of the user's desktop session, kept for the whole process.
NotificationService& system_notification_service();

}  // namespace platform
