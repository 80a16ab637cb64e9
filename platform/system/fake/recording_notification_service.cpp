/*
 * Appends each title and body to a list under a mutex, or answers with the configured error text
 * while one is set; passing an empty optional to `fail_with` lets showing succeed again.
 */
#include "platform/system/fake/recording_notification_service.h"

namespace platform {

Result<void> RecordingNotifications::show(const std::string& title, const std::string& body) {
  std::lock_guard lock(mutex_);
  if (failure_) return error(*failure_);
  shown_.push_back({title, body});
  return success();
}

void RecordingNotifications::fail_with(std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  failure_ = std::move(text);
}

std::vector<RecordingNotifications::Shown> RecordingNotifications::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

}  // namespace platform
