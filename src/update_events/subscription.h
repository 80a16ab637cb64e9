// The one release-announcement task of the process, once started.
#pragma once

#include <optional>

#include "platform/base/guard.h"
#include "platform/runtime/runtime.h"

namespace teamloft {

struct Subscription {
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  // The task never ends on its own; it is stopped with the state (the application's end), so it
  // never outlives the application it sends events through.
  ~Subscription() {
    std::optional<platform::TaskHandle> running;
    {
      auto slot = task.lock();
      running = *slot;
    }
    if (!running) return;
    platform::abort_task(*running);
    platform::join_task_blocking(*running);
  }

  platform::BreakableMutex<std::optional<platform::TaskHandle>> task;
};

}  // namespace teamloft
