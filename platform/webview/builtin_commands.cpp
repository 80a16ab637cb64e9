#include "platform/webview/builtin_commands.h"

#include <string_view>

#include "platform/webview/app.h"
#include "platform/webview/builtin_support.h"

namespace platform {
namespace {

// Commands that pages may be granted but that this shell does not carry out: images, menus and
// trays are made by the native side only, app-level listeners and the mobile window
// identifiers have no meaning on the desktop, developer tools are not offered, and the updater
// answers once its plugin registers its own commands.
constexpr std::string_view kUnavailable[] = {
    "plugin:app|register_listener",
    "plugin:app|remove_listener",
    "plugin:image|new",
    "plugin:image|from_bytes",
    "plugin:image|from_path",
    "plugin:image|rgba",
    "plugin:image|size",
    "plugin:menu|new",
    "plugin:menu|append",
    "plugin:menu|prepend",
    "plugin:menu|insert",
    "plugin:menu|remove",
    "plugin:menu|remove_at",
    "plugin:menu|items",
    "plugin:menu|get",
    "plugin:menu|popup",
    "plugin:menu|create_default",
    "plugin:menu|set_as_app_menu",
    "plugin:menu|set_as_window_menu",
    "plugin:menu|text",
    "plugin:menu|set_text",
    "plugin:menu|is_enabled",
    "plugin:menu|set_enabled",
    "plugin:menu|set_accelerator",
    "plugin:menu|set_as_windows_menu_for_nsapp",
    "plugin:menu|set_as_help_menu_for_nsapp",
    "plugin:menu|is_checked",
    "plugin:menu|set_checked",
    "plugin:menu|set_icon",
    "plugin:tray|new",
    "plugin:tray|get_by_id",
    "plugin:tray|remove_by_id",
    "plugin:tray|set_icon",
    "plugin:tray|set_menu",
    "plugin:tray|set_tooltip",
    "plugin:tray|set_title",
    "plugin:tray|set_visible",
    "plugin:tray|set_temp_dir_path",
    "plugin:tray|set_icon_as_template",
    "plugin:tray|set_icon_with_as_template",
    "plugin:tray|set_show_menu_on_left_click",
    "plugin:updater|check",
    "plugin:updater|download",
    "plugin:updater|install",
    "plugin:updater|download_and_install",
    "plugin:window|activity_name",
    "plugin:window|scene_identifier",
    "plugin:webview|internal_toggle_devtools",
};

}  // namespace

void register_unavailable_commands(App& app) {
  for (auto key : kUnavailable) {
    builtin::offer(app, std::string(key), [](App&, CommandRequest&& request) {
      request.reply.reject("Command " + request.command + " is not available in this shell.");
    });
  }
}

void register_builtin_commands(App& app) {
  register_app_commands(app);
  register_window_commands(app);
  register_webview_commands(app);
  register_path_commands(app);
  register_unavailable_commands(app);
}

}  // namespace platform
