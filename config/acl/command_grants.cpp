#include "config/acl/command_grants.h"

#include <array>
#include <span>
#include <string_view>

#include "config/acl/permission_catalogue.h"
#include "platform/webview/access_authority.h"

namespace teamloft::config {
namespace {

using Names = std::string_view;

// Every record is local (the application's own origin) with no webview pattern and no scope;
// records differ only in their window patterns.
enum class Pattern { Main, CallsAndMeetings, MentionNotice, ShareAnnotations };

platform::GrantRecord record_for(Pattern pattern) {
  platform::GrantRecord record;
  switch (pattern) {
    case Pattern::Main:
      record.window_patterns = {"main"};
      break;
    case Pattern::CallsAndMeetings:
      record.window_patterns = {"call-*", "meeting-*"};
      break;
    case Pattern::MentionNotice:
      record.window_patterns = {"mention-notice"};
      break;
    case Pattern::ShareAnnotations:
      record.window_patterns = {"share-annotations"};
      break;
  }
  return record;
}

struct GrantRow {
  std::string_view group;
  std::span<const Names> commands;
  std::span<const Pattern> records;
};

constexpr std::array kMainAndCalls{Pattern::Main, Pattern::CallsAndMeetings};
// A key granted to several windows lists the overlay first and the mention notice last.
constexpr std::array kEveryWindow{Pattern::ShareAnnotations, Pattern::Main,
                                  Pattern::CallsAndMeetings, Pattern::MentionNotice};
constexpr std::array kMainOnly{Pattern::Main};
constexpr std::array kCallsOnly{Pattern::CallsAndMeetings};
// `is_fullscreen` is granted both through the window default set and on its own, so each
// pattern set holds it twice.
constexpr std::array kMainAndCallsTwice{Pattern::Main, Pattern::Main, Pattern::CallsAndMeetings,
                                        Pattern::CallsAndMeetings};

constexpr std::array<Names, 8> kApp{"bundle_type",
                                    "identifier",
                                    "name",
                                    "register_listener",
                                    "remove_listener",
                                    "supports_multiple_windows",
                                    platform::kShellVersionCommand,
                                    "version"};
constexpr std::array<Names, 2> kEventEmit{"emit", "emit_to"};
constexpr std::array<Names, 2> kEventListen{"listen", "unlisten"};
constexpr std::array<Names, 5> kImage{"from_bytes", "from_path", "new", "rgba", "size"};
constexpr std::array<Names, 22> kMenu{"append",
                                      "create_default",
                                      "get",
                                      "insert",
                                      "is_checked",
                                      "is_enabled",
                                      "items",
                                      "new",
                                      "popup",
                                      "prepend",
                                      "remove",
                                      "remove_at",
                                      "set_accelerator",
                                      "set_as_app_menu",
                                      "set_as_help_menu_for_nsapp",
                                      "set_as_window_menu",
                                      "set_as_windows_menu_for_nsapp",
                                      "set_checked",
                                      "set_enabled",
                                      "set_icon",
                                      "set_text",
                                      "text"};
constexpr std::array<Names, 8> kPath{"basename", "dirname",   "extname", "is_absolute",
                                     "join",     "normalize", "resolve", "resolve_directory"};
constexpr std::array<Names, 1> kResources{"close"};
constexpr std::array<Names, 12> kTray{"get_by_id",
                                      "new",
                                      "remove_by_id",
                                      "set_icon",
                                      "set_icon_as_template",
                                      "set_icon_with_as_template",
                                      "set_menu",
                                      "set_show_menu_on_left_click",
                                      "set_temp_dir_path",
                                      "set_title",
                                      "set_tooltip",
                                      "set_visible"};
constexpr std::array<Names, 1> kDeepLink{"get_current"};
constexpr std::array<Names, 4> kUpdater{"check", "download", "download_and_install", "install"};

constexpr std::array<Names, 4> kWebview{"get_all_webviews", "internal_toggle_devtools",
                                        "webview_position", "webview_size"};
constexpr std::array<Names, 32> kWindowShared{"activity_name",
                                              "available_monitors",
                                              "close",
                                              "current_monitor",
                                              "cursor_position",
                                              "get_all_windows",
                                              "inner_position",
                                              "inner_size",
                                              "internal_toggle_maximize",
                                              "is_always_on_top",
                                              "is_closable",
                                              "is_decorated",
                                              "is_enabled",
                                              "is_focused",
                                              "is_maximizable",
                                              "is_maximized",
                                              "is_minimizable",
                                              "is_minimized",
                                              "is_resizable",
                                              "is_visible",
                                              "minimize",
                                              "monitor_from_point",
                                              "outer_position",
                                              "outer_size",
                                              "primary_monitor",
                                              "scale_factor",
                                              "scene_identifier",
                                              "set_fullscreen",
                                              "start_dragging",
                                              "theme",
                                              "title",
                                              "toggle_maximize"};
constexpr std::array<Names, 1> kWindowFullscreenQuery{"is_fullscreen"};
constexpr std::array<Names, 2> kWindowMainOnly{"set_focus", "unminimize"};
constexpr std::array<Names, 2> kWindowCallsOnly{"destroy", "set_theme"};

constexpr std::array<GrantRow, 15> kRows{{
    {"core:app", kApp, kMainAndCalls},
    {"core:event", kEventEmit, kMainAndCalls},
    {"core:image", kImage, kMainAndCalls},
    {"core:menu", kMenu, kMainAndCalls},
    {"core:path", kPath, kMainAndCalls},
    {"core:resources", kResources, kMainAndCalls},
    {"core:tray", kTray, kMainAndCalls},
    {"core:event", kEventListen, kEveryWindow},
    {"deep-link", kDeepLink, kMainOnly},
    {"updater", kUpdater, kMainOnly},
    {"core:webview", kWebview, kMainAndCalls},
    {"core:window", kWindowShared, kMainAndCalls},
    {"core:window", kWindowFullscreenQuery, kMainAndCallsTwice},
    {"core:window", kWindowMainOnly, kMainOnly},
    {"core:window", kWindowCallsOnly, kCallsOnly},
}};

}  // namespace

platform::CommandGrantTable build_command_grants() {
  platform::CommandGrantTable table;
  for (const auto& row : kRows) {
    for (auto command : row.commands) {
      auto& records = table[platform::command_key(row.group, command)];
      for (auto pattern : row.records) records.push_back(record_for(pattern));
    }
  }
  return table;
}

platform::AccessConfiguration build_access_configuration() {
  platform::AccessConfiguration configuration;
  configuration.catalogue = build_permission_catalogue();
  configuration.grants = build_command_grants();
  // Nothing is denied outright, no command receives scope values, and the program's own
  // commands are left to their own caller checks.
  configuration.gate_program_commands = false;
  return configuration;
}

std::shared_ptr<const platform::AccessAuthority> make_command_access_authority() {
  return std::make_shared<const platform::GrantAccessAuthority>(build_access_configuration());
}

}  // namespace teamloft::config
