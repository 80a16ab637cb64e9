// The mention notice currently offered, if any.
#pragma once

#include <optional>

#include "platform/base/guard.h"
#include "src/mention_notice/notice.h"

namespace teamloft {

struct Notices {
  platform::BreakableMutex<std::optional<Notice>> current;
};

}  // namespace teamloft
