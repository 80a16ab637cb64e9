// Idle time for tests: whatever the test sets, or a failure.
#pragma once

#include <mutex>

#include "platform/system/idle_time.h"

namespace platform {

class FakeIdleTime final : public IdleTime {
 public:
  Result<std::chrono::milliseconds> since_last_input() override {
    std::lock_guard lock(mutex_);
    return answer_;
  }
  void set(Result<std::chrono::milliseconds> answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }

 private:
  std::mutex mutex_;
  Result<std::chrono::milliseconds> answer_ = std::chrono::milliseconds(0);
};

}  // namespace platform
