#include "src/screen_capture/capture_cleanup.h"

#include "src/screen_capture/captures.h"

namespace teamloft {

void stop_capture_for_closed_window(const platform::Window& window) {
  auto& captures = platform::managed_state<Captures>(window.app());
  auto windows = captures.windows.lock();
  if (windows.broken()) return;
  windows->erase(window.label());
}

}  // namespace teamloft
