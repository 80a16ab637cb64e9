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
  // The task never ends on its own and sends its events through the application, so it must
  // not outlive it: it is ended here, when the application lets go of its states. At the
  // program's end the runtime has already stopped by then; no step of the task runs again, and
  // waiting for it would never end.
  ~Subscription() {
    std::optional<platform::TaskHandle> running;
    {
      auto slot = task.lock();
      running = *slot;
    }
    if (!running || platform::runtime_context().stopped()) return;
    platform::abort_task(*running);
    platform::join_task_blocking(*running);
  }

  platform::BreakableMutex<std::optional<platform::TaskHandle>> task;
};

}  // namespace teamloft
