// The one release-announcement task of the process, once started.
#pragma once

#include <optional>

#include "platform/base/guard.h"
#include "platform/runtime/runtime.h"

namespace teamloft {

struct Subscription {
  platform::BreakableMutex<std::optional<platform::TaskHandle>> task;
};

}  // namespace teamloft
