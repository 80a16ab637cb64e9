// The one release-announcement task of the process, once started.
#pragma once

#include <optional>

#include "platform/base/guard.h"
#include "platform/runtime/owned.h"

namespace teamloft {

// The task never ends on its own and sends its events through the application: it ends with
// this state, or at quit through `end_release_announcements`, before the application goes.
struct Subscription {
  platform::BreakableMutex<std::optional<platform::OwnedTask>> task;
};

}  // namespace teamloft
