// The mention notice currently offered, if any.
#pragma once

#include <optional>

#include "platform/base/guard.h"
#include "platform/runtime/owned.h"
#include "src/mention_notice/notice.h"

namespace teamloft {

struct Notices {
  platform::BreakableMutex<std::optional<Notice>> current;
  // The timers that hide each notice after its time; they end with the state. The last member,
  // so they end before the notice they read goes.
  platform::BackgroundWork timers;
};

}  // namespace teamloft
