#include "config/acl/command_grants.h"

#include <array>
#include <span>
#include <string_view>

#include "config/acl/permission_catalogue.h"
#include "platform/webview/access_authority.h"
#include "platform/webview/builtin_groups.h"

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
constexpr std::string_view kFullscreenQuery = "is_fullscreen";

// Groups whose whole default set is granted to the workspace and to call and meeting windows.
constexpr std::array<Names, 7> kDefaultSetsForMainAndCalls{
    "core:app",       "core:image", "core:menu",   "core:path",
    "core:resources", "core:tray",  "core:webview"};
// Groups whose whole default set is granted to the workspace only.
constexpr std::array<Names, 2> kDefaultSetsForMain{"deep-link", "updater"};

// Window commands outside the default set that are granted all the same.
constexpr std::array<Names, 5> kWindowActions{"close", "minimize", "set_fullscreen",
                                              "start_dragging", "toggle_maximize"};
constexpr std::array<Names, 2> kWindowMainOnly{"set_focus", "unminimize"};
constexpr std::array<Names, 2> kWindowCallsOnly{"destroy", "set_theme"};

std::span<const Names> default_set(std::string_view group) {
  const auto* found = platform::find_builtin_group(group);
  return found ? found->default_set : std::span<const Names>();
}

void grant(platform::CommandGrantTable& table, std::string_view group,
           std::span<const Names> commands, std::span<const Pattern> patterns) {
  for (auto command : commands) {
    auto& records = table[platform::command_key(group, command)];
    for (auto pattern : patterns) records.push_back(record_for(pattern));
  }
}

}  // namespace

platform::CommandGrantTable build_command_grants() {
  platform::CommandGrantTable table;
  for (auto group : kDefaultSetsForMainAndCalls)
    grant(table, group, default_set(group), kMainAndCalls);
  for (auto group : kDefaultSetsForMain) grant(table, group, default_set(group), kMainOnly);
  // Every window may subscribe to events (the first two of the group: listen and unlisten);
  // only the workspace and call windows may send them.
  const auto events = default_set("core:event");
  grant(table, "core:event", events.first(2), kEveryWindow);
  grant(table, "core:event", events.subspan(2), kMainAndCalls);
  for (auto command : default_set("core:window")) {
    grant(table, "core:window", std::span(&command, 1),
          command == kFullscreenQuery ? std::span<const Pattern>(kMainAndCallsTwice)
                                      : std::span<const Pattern>(kMainAndCalls));
  }
  grant(table, "core:window", kWindowActions, kMainAndCalls);
  grant(table, "core:window", kWindowMainOnly, kMainOnly);
  grant(table, "core:window", kWindowCallsOnly, kCallsOnly);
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
