#include "src/lib/window_events.h"

#include "platform/plugins/deep_link.h"
#include "src/annotations/overlay_cleanup.h"
#include "src/desktop/tray.h"
#include "src/screen_capture/capture_cleanup.h"

namespace teamloft {

bool has_start_in_tray_arg(const std::vector<std::string>& args) {
  for (const auto& arg : args) {
    if (arg == kStartInTray) return true;
  }
  return false;
}

bool started_in_tray(int argc, const char* const* argv) {
  for (int i = 0; i < argc; ++i) {
    if (argv[i] && std::string_view(argv[i]) == kStartInTray) return true;
  }
  return false;
}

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

void on_second_instance(platform::App& app, const std::vector<std::string>& args,
                        const std::string& /*working_folder*/) {
  if (auto* deep_link = dynamic_cast<platform::DeepLinkPlugin*>(app.find_plugin("deep-link"))) {
    deep_link->handle_cli_arguments(app, args);
  }
  if (!has_start_in_tray_arg(args)) show_main_window(app);
}

}  // namespace teamloft
