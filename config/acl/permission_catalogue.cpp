#include "config/acl/permission_catalogue.h"

#include <array>

namespace teamloft::config {
namespace {

using Names = std::string_view;

constexpr std::array<Names, 3> kAutostart{"enable", "disable", "is_enabled"};

constexpr std::array<Names, 8> kAppDefault{"version",
                                           "name",
                                           platform::kShellVersionCommand,
                                           "identifier",
                                           "bundle_type",
                                           "register_listener",
                                           "remove_listener",
                                           "supports_multiple_windows"};
constexpr std::array<Names, 8> kAppOther{"app_hide",
                                         "app_show",
                                         "default_window_icon",
                                         "exit",
                                         "fetch_data_store_identifiers",
                                         "remove_data_store",
                                         "set_app_theme",
                                         "set_dock_visibility"};

constexpr std::array<Names, 4> kEvent{"listen", "unlisten", "emit", "emit_to"};

constexpr std::array<Names, 5> kImage{"new", "from_bytes", "from_path", "rgba", "size"};

constexpr std::array<Names, 22> kMenu{"new",
                                      "append",
                                      "prepend",
                                      "insert",
                                      "remove",
                                      "remove_at",
                                      "items",
                                      "get",
                                      "popup",
                                      "create_default",
                                      "set_as_app_menu",
                                      "set_as_window_menu",
                                      "text",
                                      "set_text",
                                      "is_enabled",
                                      "set_enabled",
                                      "set_accelerator",
                                      "set_as_windows_menu_for_nsapp",
                                      "set_as_help_menu_for_nsapp",
                                      "is_checked",
                                      "set_checked",
                                      "set_icon"};

constexpr std::array<Names, 8> kPath{"resolve_directory", "resolve", "normalize", "join",
                                     "dirname",           "extname", "basename",  "is_absolute"};

constexpr std::array<Names, 1> kResources{"close"};

constexpr std::array<Names, 12> kTray{"new",
                                      "get_by_id",
                                      "remove_by_id",
                                      "set_icon",
                                      "set_menu",
                                      "set_tooltip",
                                      "set_title",
                                      "set_visible",
                                      "set_temp_dir_path",
                                      "set_icon_as_template",
                                      "set_icon_with_as_template",
                                      "set_show_menu_on_left_click"};

constexpr std::array<Names, 4> kWebviewDefault{"get_all_webviews", "webview_position",
                                               "webview_size", "internal_toggle_devtools"};
constexpr std::array<Names, 14> kWebviewOther{"clear_all_browsing_data",
                                              "create_webview",
                                              "create_webview_window",
                                              "print",
                                              "reparent",
                                              "set_webview_auto_resize",
                                              "set_webview_background_color",
                                              "set_webview_focus",
                                              "set_webview_position",
                                              "set_webview_size",
                                              "set_webview_zoom",
                                              "webview_close",
                                              "webview_hide",
                                              "webview_show"};

constexpr std::array<Names, 28> kWindowDefault{"get_all_windows",    "scale_factor",
                                               "inner_position",     "outer_position",
                                               "inner_size",         "outer_size",
                                               "is_fullscreen",      "is_minimized",
                                               "is_maximized",       "is_focused",
                                               "is_decorated",       "is_resizable",
                                               "is_maximizable",     "is_minimizable",
                                               "is_closable",        "is_visible",
                                               "is_enabled",         "title",
                                               "current_monitor",    "primary_monitor",
                                               "monitor_from_point", "available_monitors",
                                               "cursor_position",    "theme",
                                               "is_always_on_top",   "activity_name",
                                               "scene_identifier",   "internal_toggle_maximize"};
constexpr std::array<Names, 51> kWindowOther{"center",
                                             "close",
                                             "create",
                                             "destroy",
                                             "hide",
                                             "maximize",
                                             "minimize",
                                             "request_user_attention",
                                             "set_always_on_bottom",
                                             "set_always_on_top",
                                             "set_background_color",
                                             "set_badge_count",
                                             "set_badge_label",
                                             "set_closable",
                                             "set_content_protected",
                                             "set_cursor_grab",
                                             "set_cursor_icon",
                                             "set_cursor_position",
                                             "set_cursor_visible",
                                             "set_decorations",
                                             "set_effects",
                                             "set_enabled",
                                             "set_focus",
                                             "set_focusable",
                                             "set_fullscreen",
                                             "set_fullscreen_on_monitor",
                                             "set_icon",
                                             "set_ignore_cursor_events",
                                             "set_max_size",
                                             "set_maximizable",
                                             "set_min_size",
                                             "set_minimizable",
                                             "set_overlay_icon",
                                             "set_position",
                                             "set_progress_bar",
                                             "set_resizable",
                                             "set_shadow",
                                             "set_simple_fullscreen",
                                             "set_size",
                                             "set_size_constraints",
                                             "set_skip_taskbar",
                                             "set_theme",
                                             "set_title",
                                             "set_title_bar_style",
                                             "set_visible_on_all_workspaces",
                                             "show",
                                             "start_dragging",
                                             "start_resize_dragging",
                                             "toggle_maximize",
                                             "unmaximize",
                                             "unminimize"};

constexpr std::array<Names, 1> kDeepLinkDefault{"get_current"};
constexpr std::array<Names, 3> kDeepLinkOther{"is_registered", "register", "unregister"};

constexpr std::array<Names, 17> kNotification{"is_permission_granted",
                                              "request_permission",
                                              "notify",
                                              "register_action_types",
                                              "register_listener",
                                              "remove_listener",
                                              "cancel",
                                              "get_pending",
                                              "remove_active",
                                              "get_active",
                                              "check_permissions",
                                              "show",
                                              "batch",
                                              "list_channels",
                                              "delete_channel",
                                              "create_channel",
                                              "permission_state"};

constexpr std::array<Names, 4> kUpdater{"check", "download", "install", "download_and_install"};

constexpr std::array<GroupCommands, 13> kGroups{{
    {"autostart", kAutostart, {}},
    {"core:app", kAppDefault, kAppOther},
    {"core:event", kEvent, {}},
    {"core:image", kImage, {}},
    {"core:menu", kMenu, {}},
    {"core:path", kPath, {}},
    {"core:resources", kResources, {}},
    {"core:tray", kTray, {}},
    {"core:webview", kWebviewDefault, kWebviewOther},
    {"core:window", kWindowDefault, kWindowOther},
    {"deep-link", kDeepLinkDefault, kDeepLinkOther},
    {"notification", kNotification, {}},
    {"updater", kUpdater, {}},
}};

// The `core` group's set gathers the default sets of the nine core command groups.
constexpr std::array<Names, 9> kCoreDefaultMembers{
    "core:path:default",      "core:event:default", "core:window:default",
    "core:webview:default",   "core:app:default",   "core:image:default",
    "core:resources:default", "core:menu:default",  "core:tray:default"};

constexpr std::string_view kDefaultSet = "default";

std::string permission_identifier(std::string_view prefix, std::string_view command) {
  std::string identifier(prefix);
  for (char c : command) identifier.push_back(c == '_' ? '-' : c);
  return identifier;
}

platform::PermissionSet default_set_of(std::span<const Names> commands) {
  platform::PermissionSet set{std::string(kDefaultSet), "", {}};
  for (auto command : commands) set.members.push_back(allow_permission(command));
  return set;
}

void add_permissions(platform::PermissionGroup& group, std::span<const Names> commands) {
  for (auto command : commands) {
    platform::Permission allow;
    allow.identifier = allow_permission(command);
    allow.commands_allowed.emplace_back(command);
    platform::Permission deny;
    deny.identifier = deny_permission(command);
    deny.commands_denied.emplace_back(command);
    group.permissions.emplace(allow.identifier, std::move(allow));
    group.permissions.emplace(deny.identifier, std::move(deny));
  }
}

platform::PermissionGroup core_group() {
  platform::PermissionGroup group;
  group.default_set = {std::string(kDefaultSet), "", {}};
  for (auto member : kCoreDefaultMembers) group.default_set.members.emplace_back(member);
  return group;
}

}  // namespace

std::span<const GroupCommands> catalogue_command_groups() {
  return kGroups;
}

std::string allow_permission(std::string_view command) {
  return permission_identifier("allow-", command);
}

std::string deny_permission(std::string_view command) {
  return permission_identifier("deny-", command);
}

platform::PermissionCatalogue build_permission_catalogue() {
  platform::PermissionCatalogue catalogue;
  catalogue.emplace("core", core_group());
  for (const auto& commands : kGroups) {
    platform::PermissionGroup group;
    group.default_set = default_set_of(commands.default_set);
    add_permissions(group, commands.default_set);
    add_permissions(group, commands.outside_default_set);
    catalogue.emplace(std::string(commands.key), std::move(group));
  }
  return catalogue;
}

}  // namespace teamloft::config
