// The shared-marks overlay: which window owns it, for which screen share, and the marks.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/guard.h"
#include "platform/base/json.h"

namespace teamloft {

struct Overlay {
  std::string owner_label;  // empty: nobody owns the overlay
  std::string share_id;     // exactly as the owner sent it
  platform::Json marks;     // null while nobody owns it
};

using OverlayState = platform::BreakableMutex<Overlay>;

inline constexpr std::string_view kOverlayLabel = "share-annotations";
inline constexpr std::string_view kOverlayTitle = "Teamloft shared marks";
inline constexpr std::string_view kMarksEvent = "teamloft-desktop-marks";
inline constexpr std::string_view kMarksBusy = "Desktop marks are busy.";

}  // namespace teamloft
