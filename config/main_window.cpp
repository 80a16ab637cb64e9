/*
 * Builds a fresh options value for the workspace window on each call; a field not set here keeps
 * whatever platform::WindowOptions gives it by default.
 */
#include "config/main_window.h"

namespace teamloft::config {

platform::WindowOptions main_window_options() {
  platform::WindowOptions window;
  window.label = "main";
  window.url = "index.html";
  window.title = "Teamloft";
  window.inner_size = platform::LogicalSize{1360, 900};
  window.min_inner_size = platform::LogicalSize{900, 640};
  window.decorations = false;
  window.drag_drop_enabled = false;
  window.incognito = true;
  window.additional_browser_args = std::string(kBrowserArgs);
  window.background_color = platform::Color{0xF8, 0xF8, 0xF4, 0xFF};
  return window;
}

}  // namespace teamloft::config
