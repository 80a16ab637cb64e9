/*
 * Creates the tray icon and ties it to the main window. The menu's open and update items and a
 * left click lead to show_main_window, and focus on that window resets the tray through
 * set_tray_running. The handlers hold a reference to the App, so it must outlive the tray and the
 * listener.
 */
#include "src/desktop/tray.h"

namespace teamloft {

platform::Result<void> build_tray_menu(platform::App& app) {
  platform::TrayOptions options;
  options.id = kTrayId;
  // These ids come back in on_tray_menu_event, which ignores an id it does not know, so both
  // places must change together.
  options.menu = {
      {"open", "Open Teamloft"}, {"updates", "Check for updates"}, {"quit", "Quit Teamloft"}};
  const auto& icon = app.context().default_window_icon;
  if (!icon) return platform::error("App icon is missing");
  options.icon = *icon;
  options.tooltip = kTrayRunning;
  // The left click is left to on_tray_icon_event, which shows the window.
  options.menu_on_left_click = false;

  platform::TrayHandlers handlers;
  handlers.on_menu_item = [&app](const std::string& id) { on_tray_menu_event(app, id); };
  handlers.on_click = [&app](platform::TrayClick click) { on_tray_icon_event(app, click); };
  auto built = app.create_tray(options, std::move(handlers));
  if (!built) return built;

  // With no main window at this point the tray still works, but focus does not reset it.
  if (app.find_window("main")) {
    app.add_window_listener("main",
                            [&app](const platform::Window&, const platform::WindowEvent& event) {
                              on_main_window_event(app, event);
                            });
  }
  return platform::success();
}

void show_main_window(platform::App& app) {
  auto main = app.find_window("main");
  if (!main) return;
  // Each step is cosmetic towards the caller: a failure does not stop the next one.
  (void)main->show();
  (void)main->unminimize();
  (void)main->set_focus();
  set_tray_running(app);
}

// Does nothing while there is no tray, so it can be called at any stage.
void set_tray_running(platform::App& app) {
  platform::TrayBackend* tray = app.tray(kTrayId);
  if (!tray) return;
  (void)tray->set_tooltip(kTrayRunning);
  // A fresh copy of the plain icon drops any badge an alert drew.
  (void)tray->set_icon(app.context().default_window_icon.value_or(platform::Icon{}));
}

void on_tray_menu_event(platform::App& app, const std::string& item_id) {
  if (item_id == "updates") {
    // The window is brought up before the event goes out to the pages.
    show_main_window(app);
    (void)app.emit_to_all_windows("teamloft-check-updates", platform::Json(nullptr));
  } else if (item_id == "open") {
    show_main_window(app);
  } else if (item_id == "quit") {
    app.exit(0);
  }
}

void on_tray_icon_event(platform::App& app, platform::TrayClick click) {
  if (click == platform::TrayClick::LeftRelease) show_main_window(app);
}

void on_main_window_event(platform::App& app, const platform::WindowEvent& event) {
  if (event.kind == platform::WindowEventKind::Focused) set_tray_running(app);
}

}  // namespace teamloft
