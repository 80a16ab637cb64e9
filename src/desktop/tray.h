// The tray icon: the way back to the hidden workspace window, update checks and quitting.
#pragma once

#include <string>

#include "platform/base/result.h"
#include "platform/webview/app.h"

namespace teamloft {

inline constexpr char kTrayId[] = "teamloft";
inline constexpr char kTrayRunning[] = "Teamloft \u2014 Running";

platform::Result<void> build_tray_menu(platform::App& app);
// Shows, restores and focuses `main`, then puts the tray back to its running state. On the main
// thread, as the tray's other functions, where the windows and the tray are reached.
void show_main_window(platform::App& app);
void set_tray_running(platform::App& app);

void on_tray_menu_event(platform::App& app, const std::string& item_id);
void on_tray_icon_event(platform::App& app, platform::TrayClick click);
void on_main_window_event(platform::App& app, const platform::WindowEvent& event);

}  // namespace teamloft
