// A notification service for tests: it keeps what it was asked to show and can be told to fail.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/notification_service.h"

namespace platform {

class RecordingNotifications final : public NotificationService {
 public:
  struct Shown {
    std::string title;
    std::string body;
    friend bool operator==(const Shown&, const Shown&) = default;
  };

  Result<void> show(const std::string& title, const std::string& body) override;

  // While set, showing fails with this text and nothing is recorded.
  void fail_with(std::optional<std::string> text);
  std::vector<Shown> shown() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Shown> shown_;
  std::optional<std::string> failure_;
};

}  // namespace platform
