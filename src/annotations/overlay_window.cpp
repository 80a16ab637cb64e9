/*
 * Builds the options of the overlay window, lists monitors as JSON and puts the window over one of
 * them. Placement looks the window up by its label and makes it from the options only when none is
 * found, so repeated calls move and resize that window. It is created hidden, and nothing here
 * shows it.
 */
#include "src/annotations/overlay_window.h"

#include "src/annotations/overlay.h"

namespace teamloft {

platform::WindowOptions overlay_window_options() {
  platform::WindowOptions options;
  options.label = std::string(kOverlayLabel);
  options.url = "index.html?annotations=1";
  options.title = std::string(kOverlayTitle);
  options.decorations = false;
  options.shadow = false;
  options.resizable = false;
  options.visible = false;
  options.transparent = true;
  options.background_color = platform::Color{0, 0, 0, 0};
  options.always_on_top = true;
  options.focusable = false;
  options.content_protected = true;
  options.skip_taskbar = true;
  options.incognito = true;
  options.additional_browser_args =
      "--disable-background-timer-throttling --disable-renderer-backgrounding "
      "--disable-backgrounding-occluded-windows";
  return options;
}

platform::Json annotation_display_list(const std::vector<platform::Monitor>& monitors) {
  platform::Json displays = platform::Json::array();
  for (std::size_t index = 0; index < monitors.size(); ++index) {
    // The index counts from 0 and the name from 1, so the first monitor is index 0 and "Display
    // 1".
    displays.push_back({{"index", index},
                        {"name", "Display " + std::to_string(index + 1)},
                        {"width", monitors[index].size.width},
                        {"height", monitors[index].size.height}});
  }
  return displays;
}

platform::Error map_overlay_window_error(const platform::Error& failure) {
  return platform::error("Desktop marks could not open: " + failure.text);
}

platform::Result<void> place_overlay_window(platform::App& app, const platform::Monitor& monitor) {
  auto window = app.find_window(kOverlayLabel);
  if (!window) {
    auto created = app.create_window(overlay_window_options());
    // Only a failed creation gets the "Desktop marks" sentence; errors of the later steps are
    // returned as they come.
    if (!created) return map_overlay_window_error(created.error());
    window = std::move(*created);
  }
  // Click-through before the window moves, so that it never catches a click on its new place.
  if (auto done = window->set_ignore_cursor_events(true); !done) return done;
  // A step that fails ends the placement there, so a failed resize leaves the window moved but not
  // resized.
  if (auto done = window->set_position(monitor.position); !done) return done;
  return window->set_size(monitor.size);
}

}  // namespace teamloft
