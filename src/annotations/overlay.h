// The shared-marks overlay: which call window owns it, for which screen share, and the marks.
#pragma once

#include <string>

#include "platform/base/json.h"

namespace teamloft {

struct Overlay {
  std::string owner_label;  // empty: nobody owns the overlay
  std::string share_id;
  platform::Json marks;  // null while nobody owns it
};

}  // namespace teamloft
