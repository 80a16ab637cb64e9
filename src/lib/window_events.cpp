#include "src/lib/window_events.h"

#include "platform/plugins/deep_link.h"
#include "src/annotations/overlay_cleanup.h"
#include "src/desktop/tray.h"
#include "src/lib/command_line.h"
#include "src/screen_capture/capture_cleanup.h"

namespace teamloft {

void handle_window_event(const platform::Window& window, const platform::WindowEvent& event) {
  switch (event.kind) {
    case platform::WindowEventKind::CloseRequested:
      if (window.label() != "main") return;
      event.prevent();
      (void)window.hide();
      (void)window.app().emit_to_all_windows("teamloft-backgrounded", platform::Json(nullptr));
      return;
    case platform::WindowEventKind::Destroyed:
      // The overlay first: its clean-up may destroy the overlay window, whose own destruction
      // then runs both clean-ups again and finds nothing of its own.
      clear_overlay_for_closed_window(window);
      stop_capture_for_closed_window(window);
      return;
    default:
      return;
  }
}

void on_second_instance(platform::App& app, platform::DeepLinkPlugin& deep_link,
                        const std::vector<std::string>& args,
                        const std::string& /*working_folder*/) {
  deep_link.handle_cli_arguments(app, args);
  if (!has_start_in_tray_arg(args)) show_main_window(app);
}

}  // namespace teamloft
