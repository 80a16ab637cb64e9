/*
 * Resets the shared-marks state under its lock when the closed window is the owner, then destroys
 * the overlay window once the lock's scope has ended.
 */
#include "src/annotations/overlay_cleanup.h"

#include "src/annotations/overlay.h"

namespace teamloft {

void clear_overlay_for_closed_window(const platform::Window& window) {
  platform::App& app = window.app();
  {
    auto overlay = platform::managed_state<OverlayState>(app).lock();
    if (overlay.broken() || overlay->owner_label != window.label()) return;
    overlay->owner_label.clear();
    overlay->share_id.clear();
    overlay->marks = nullptr;
  }
  if (auto annotations = app.find_window(kOverlayLabel)) (void)annotations->destroy();
}

}  // namespace teamloft
