/*
 * Keeps the built-in command names as compile-time arrays and gathers them into one table of
 * groups. Each row holds spans, not copies, over these arrays: the default set, the names outside
 * it and the names answered as unavailable. That last span is empty, a whole default set, or a
 * slice cut out by position, which static assertions check during the build. Callers walk the
 * table or look up one row by key; arrays and table are static constants, so what they receive
 * stays valid for the whole run.
 */
#include "platform/webview/builtin_groups.h"

#include <array>

#include "platform/webview/acl.h"

namespace platform {
namespace {

using Names = std::string_view;

// The sizes of these arrays are written by hand. Too many names fail to compile, but too few leave
// empty names at the end: with 4 here instead of 3, the fourth command would be an empty text.
constexpr std::array<Names, 3> kAutostart{"enable", "disable", "is_enabled"};

// Positions count here, because kAppListeners cuts its names out by index: from zero, bundle_type
// is 4, register_listener 5 and remove_listener 6. The third name is the constant that
// register_app_commands also uses, so table and handler cannot drift apart.
constexpr std::array<Names, 8> kAppDefault{"version",
                                           "name",
                                           kShellVersionCommand,
                                           "identifier",
                                           "bundle_type",
                                           "register_listener",
                                           "remove_listener",
                                           "supports_multiple_windows"};
// Kept apart from kAppDefault so that a name listed here belongs to the group without joining its
// default set.
constexpr std::array<Names, 8> kAppOther{"app_hide",
                                         "app_show",
                                         "default_window_icon",
                                         "exit",
                                         "fetch_data_store_identifiers",
                                         "remove_data_store",
                                         "set_app_theme",
                                         "set_dock_visibility"};

// These match the keys in register_event_commands; a new event command needs its name in both
// places.
constexpr std::array<Names, 4> kEvent{"listen", "unlisten", "emit", "emit_to"};

// Serves as both the default set and the unavailable list of its group, so a name added here can
// be granted and is also answered with a refusal.
constexpr std::array<Names, 5> kImage{"new", "from_bytes", "from_path", "rgba", "size"};

// Used for both lists, as kImage is. Names need to be unique only within their group: "new" also
// occurs in kImage and kTray, and command_key tells them apart by the group's key.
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

// register_path_commands has a handler for each of these eight, so the group's unavailable list is
// empty.
constexpr std::array<Names, 8> kPath{"resolve_directory", "resolve", "normalize", "join",
                                     "dirname",           "extname", "basename",  "is_absolute"};

// Not listed as unavailable, because register_app_commands gives it a handler that answers about
// the resource id itself.
constexpr std::array<Names, 1> kResources{"close"};

// Also the group's unavailable list; taking a name out of here takes away its refusal as well.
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

// internal_toggle_devtools must stay at index 3, where kWebviewDevtools picks it up. The three
// names before it have handlers in register_webview_commands.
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

// Positions count here too. With two names to a line, the first twelve lines hold indexes 0 to 23,
// so is_always_on_top is 24, activity_name 25 and scene_identifier 26, the last two being the
// slice kWindowMobileIdentifiers.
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
// Names that act on a window are kept out of the default set, which holds the queries; the one
// action found there is internal_toggle_maximize.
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

// Its handler is in register_app_commands and answers null until a source for the link has been
// set.
constexpr std::array<Names, 1> kDeepLinkDefault{"get_current"};
constexpr std::array<Names, 3> kDeepLinkOther{"is_registered", "register", "unregister"};

// The group's row has an empty unavailable list, so these names get no refusal from
// register_unavailable_commands, unlike the updater's.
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

// Listed as unavailable even though a plugin may carry them out: builtin::offer leaves the
// plugin's handlers in place when they were registered first.
constexpr std::array<Names, 4> kUpdater{"check", "download", "install", "download_and_install"};

// The commands this shell answers "not available in this shell": images, menus and trays are
// made by the native side only, app-level listeners and the mobile window identifiers have no
// meaning on the desktop, developer tools are not offered, and the updater's commands answer so
// until its plugin registers its own.
constexpr auto kAppListeners = std::span(kAppDefault).subspan(5, 2);
// Two entries from index 25. The slice must stop before index 27, internal_toggle_maximize, which
// has a working handler.
constexpr auto kWindowMobileIdentifiers = std::span(kWindowDefault).subspan(25, 2);
// One entry from index 3, leaving out the three queries that are answered.
constexpr auto kWebviewDevtools = std::span(kWebviewDefault).subspan(3, 1);

// A row reads key, default set, names outside it, unavailable names; {} is an empty list. Rows are
// sorted by key, so a new group goes in at its place and the size grows with it. An unavailable
// name must also stand in one of the two lists before it, as those alone make up the group's
// commands.
constexpr std::array<BuiltinGroup, 13> kGroups{{
    {"autostart", kAutostart, {}, {}},
    {"core:app", kAppDefault, kAppOther, kAppListeners},
    {"core:event", kEvent, {}, {}},
    {"core:image", kImage, {}, kImage},
    {"core:menu", kMenu, {}, kMenu},
    {"core:path", kPath, {}, {}},
    {"core:resources", kResources, {}, {}},
    {"core:tray", kTray, {}, kTray},
    {"core:webview", kWebviewDefault, kWebviewOther, kWebviewDevtools},
    {"core:window", kWindowDefault, kWindowOther, kWindowMobileIdentifiers},
    {"deep-link", kDeepLinkDefault, kDeepLinkOther, {}},
    {"notification", kNotification, {}, {}},
    {"updater", kUpdater, {}, kUpdater},
}};

// The slices go by position, so a name inserted ahead of them would move other commands into the
// unavailable list. One extra name before register_listener puts something else at index 5, and
// the build stops here. First and last are enough to check, as the slice has two entries.
static_assert(kAppListeners.front() == "register_listener" &&
              kAppListeners.back() == "remove_listener");
static_assert(kWindowMobileIdentifiers.front() == "activity_name" &&
              kWindowMobileIdentifiers.back() == "scene_identifier");
// A slice of one entry, so its front is all there is to check.
static_assert(kWebviewDevtools.front() == "internal_toggle_devtools");

}  // namespace

std::span<const BuiltinGroup> builtin_command_groups() {
  return kGroups;
}

// Compares whole keys, so "core:window" finds its row while "window" gives null, which callers
// must check for. The pointer leads into the static table and is not theirs to free.
const BuiltinGroup* find_builtin_group(std::string_view key) {
  for (const auto& group : kGroups) {
    if (group.key == key) return &group;
  }
  return nullptr;
}

}  // namespace platform
