/*
 * Takes a destroyed window's entry out of the shared map under the lock, then has its session
 * stopped once the lock is released.
 */
#include "src/screen_capture/capture_cleanup.h"

#include "src/screen_capture/capture_sessions.h"
#include "src/screen_capture/captures.h"

namespace teamloft {

void stop_capture_for_closed_window(const platform::Window& window) {
  auto& captures = platform::managed_state<Captures>(window.app());
  std::optional<CaptureSession> ended;
  {
    auto windows = captures.windows.lock();
    if (windows.broken()) return;
    auto found = windows->find(window.label());
    if (found == windows->end()) return;
    // Moved out first, because the erase destroys the entry and whatever it still holds.
    ended = std::move(found->second.capture);
    windows->erase(found);
  }
  stop_capture_in_background(captures, std::move(ended));
}

}  // namespace teamloft
