#include "src/annotations/overlay_commands.h"

#include "platform/base/uuid.h"
#include "src/annotations/marks_guard.h"
#include "src/annotations/overlay_window.h"
#include "src/annotations/shared_marks.h"

namespace teamloft {
namespace {

platform::Error busy() {
  return platform::error(kMarksBusy);
}

// Claims the overlay for the caller's share: the marks start empty for a share id not seen
// before and are kept when the same share is shown again (on another display, say).
platform::Result<void> claim_overlay(OverlayState& overlay, const std::string& owner,
                                     const std::string& share_id) {
  auto state = overlay.lock();
  if (state.broken()) return busy();
  if (!state->owner_label.empty() && state->owner_label != owner) {
    return platform::error("Another call is already showing desktop marks.");
  }
  state->owner_label = owner;
  if (state->share_id != share_id) state->marks = platform::Json::array();
  state->share_id = share_id;
  return platform::success();
}

}  // namespace

platform::Result<platform::Json> annotation_displays(platform::Window window) {
  if (auto allowed = require_call_window_for_marks(window); !allowed) return allowed.error();
  return annotation_display_list(window.app().monitors());
}

// Runs at the call's delivery on the main thread, in the page's order: the claim, the window
// work and a hide delivered next happen as the page sent them, and no other window work comes in
// between.
platform::Result<Nothing> show_annotation_overlay(platform::Window window, std::string share_id,
                                                  std::uint64_t display, OverlayState& overlay) {
  if (auto allowed = require_call_window_for_marks(window); !allowed) return allowed.error();
  if (!platform::parse_uuid(share_id)) return platform::error("Invalid screen share.");
  platform::App& app = window.app();
  const auto monitors = app.monitors();
  if (display >= monitors.size()) return platform::error("Choose a display to show shared marks.");
  if (auto claimed = claim_overlay(overlay, window.label(), share_id); !claimed) {
    return claimed.error();
  }
  // The lock is released before the window work. A failure here leaves the overlay claimed by
  // the caller, who frees it by hiding it.
  if (auto placed = place_overlay_window(app, monitors[display]); !placed) return placed.error();
  return Nothing{};
}

// Runs at the call's delivery on the main thread, in the page's order, as the show does.
platform::Result<Nothing> hide_annotation_overlay(platform::Window window, std::string share_id,
                                                  OverlayState& overlay) {
  if (auto allowed = require_call_window_for_marks(window); !allowed) return allowed.error();
  {
    auto state = overlay.lock();
    if (state.broken()) return busy();
    if (state->owner_label != window.label() || state->share_id != share_id) return Nothing{};
    state->owner_label.clear();
    state->share_id.clear();
    state->marks = nullptr;
  }
  if (auto annotations = window.app().find_window(kOverlayLabel)) (void)annotations->destroy();
  return Nothing{};
}

platform::Result<platform::Json> get_annotation_overlay(platform::Window window,
                                                        OverlayState& overlay) {
  if (window.label() != kOverlayLabel) {
    return platform::error("Only the desktop overlay can read shared marks.");
  }
  auto state = overlay.lock();
  if (state.broken()) return busy();
  // Shown while the lock is held, on the event loop's own thread, so the operation runs at
  // once; an owner cannot hide the overlay between the show and the answer.
  if (auto shown = window.show(); !shown) return shown.error();
  return state->marks.is_array() ? state->marks : platform::Json::array();
}

platform::Result<Nothing> update_annotation_overlay(platform::Window window, std::string share_id,
                                                    platform::Json marks, OverlayState& overlay) {
  if (auto allowed = require_call_window_for_marks(window); !allowed) return allowed.error();
  if (!is_valid_shared_marks(marks)) return platform::error("Invalid shared marks.");
  auto state = overlay.lock();
  if (state.broken()) return busy();
  if (state->owner_label != window.label() || state->share_id != share_id) return Nothing{};
  state->marks = marks;
  // Sent before the lock is released, so the overlay receives updates in the order they were
  // accepted. A failed send changes nothing: the page reads the marks again when it loads.
  (void)window.app().emit_to(kOverlayLabel, kMarksEvent, marks);
  return Nothing{};
}

}  // namespace teamloft
