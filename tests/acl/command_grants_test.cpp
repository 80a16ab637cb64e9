/*
 * Pins the table that decides which windows may call which built-in commands. Keys have the form
 * `plugin:window|minimize`, and each holds a list of records with the window label patterns it
 * applies to. The tests check the table from several sides: totals, counts per group, the shape
 * and order of records, and agreement with the default sets of the permission catalogue. A change
 * to the grants will therefore usually need several of these figures changed together.
 */
#include "config/acl/command_grants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "config/acl/permission_catalogue.h"

namespace teamloft::config {
namespace {

using Patterns = std::vector<std::vector<std::string>>;

// Built on first use and shared by the tests, which can only read it.
const platform::CommandGrantTable& grants() {
  static const platform::CommandGrantTable built = build_command_grants();
  return built;
}

// Keeps the records in table order, duplicates included. A key without a grant makes at() throw,
// so it cannot be mistaken for an empty list.
Patterns patterns_of(const std::string& key) {
  Patterns patterns;
  for (const auto& record : grants().at(key)) patterns.push_back(record.window_patterns);
  return patterns;
}

std::size_t records_of_group(std::string_view prefix) {
  std::size_t records = 0;
  for (const auto& [key, list] : grants()) {
    // True only when the key starts with the prefix. Callers include the bar, so a longer group
    // name cannot match by accident.
    if (key.rfind(prefix, 0) == 0) records += list.size();
  }
  return records;
}

// A key can have several records, so 106 keys carry 80 + 129 = 209 of them. The 129 are those
// outside the window and webview groups.
TEST(CommandGrants, Hold106KeysWith129And80Records) {
  EXPECT_EQ(grants().size(), 106u);
  const std::size_t window_and_webview =
      records_of_group("plugin:window|") + records_of_group("plugin:webview|");
  std::size_t all = 0;
  for (const auto& [key, list] : grants()) all += list.size();
  EXPECT_EQ(window_and_webview, 80u);
  EXPECT_EQ(all - window_and_webview, 129u);
}

TEST(CommandGrants, GrantedCommandsPerGroup) {
  std::map<std::string, std::size_t> per_group;
  for (const auto& [key, list] : grants()) {
    // Cuts the key at the bar, so `plugin:window|close` counts towards `plugin:window`. The
    // expected counts add up to the 106 keys.
    per_group[key.substr(0, key.find('|'))]++;
  }
  const std::map<std::string, std::size_t> expected{
      {"plugin:app", 8},     {"plugin:event", 4},     {"plugin:image", 5},  {"plugin:menu", 22},
      {"plugin:path", 8},    {"plugin:resources", 1}, {"plugin:tray", 12},  {"plugin:deep-link", 1},
      {"plugin:updater", 4}, {"plugin:webview", 4},   {"plugin:window", 37}};
  EXPECT_EQ(per_group, expected);
}

// Local context and no remote URLs mean that a grant covers the app's own pages only, and the
// window label alone selects who gets it.
TEST(CommandGrants, EveryRecordIsLocalByWindowLabelWithoutScope) {
  for (const auto& [key, list] : grants()) {
    ASSERT_FALSE(list.empty()) << key;
    for (const auto& record : list) {
      EXPECT_EQ(record.context, platform::ExecutionContext::Local) << key;
      EXPECT_TRUE(record.webview_patterns.empty()) << key;
      EXPECT_TRUE(record.remote_urls.empty()) << key;
      EXPECT_FALSE(record.scope.has_value()) << key;
    }
  }
}

TEST(CommandGrants, RecordsStandInTheirFixedOrder) {
  const std::vector<std::string> main{"main"};
  const std::vector<std::string> calls{"call-*", "meeting-*"};
  struct Case {
    const char* key;
    Patterns patterns;
  };
  // Order and repetition both matter in this comparison. is_fullscreen is granted twice to main
  // and twice to the call windows, and the duplicates are kept instead of being merged.
  const Case cases[] = {
      {"plugin:event|listen", {{"share-annotations"}, main, calls, {"mention-notice"}}},
      {"plugin:event|unlisten", {{"share-annotations"}, main, calls, {"mention-notice"}}},
      {"plugin:event|emit", {main, calls}},
      {"plugin:app|webview_version", {main, calls}},
      {"plugin:webview|webview_size", {main, calls}},
      {"plugin:window|is_fullscreen", {main, main, calls, calls}},
      {"plugin:window|set_focus", {main}},
      {"plugin:window|unminimize", {main}},
      {"plugin:window|destroy", {calls}},
      {"plugin:window|set_theme", {calls}},
      {"plugin:deep-link|get_current", {main}},
      {"plugin:updater|download_and_install", {main}},
  };
  for (const auto& c : cases) EXPECT_EQ(patterns_of(c.key), c.patterns) << c.key;
}

// Ties the grants to the catalogue in both directions: default commands must be granted, and
// others must not be, apart from the window commands listed below.
TEST(CommandGrants, CoreGroupsGrantExactlyTheirDefaultSets) {
  const auto catalogue = build_permission_catalogue();
  for (const auto& commands : catalogue_command_groups()) {
    const std::string_view group = commands.key;
    const bool core = group.rfind("core:", 0) == 0;
    // Skips groups without grants, such as autostart and notification. Plain "core" is skipped as
    // well, since it lacks the second colon.
    if (!core && group != "deep-link" && group != "updater") continue;
    for (auto command : commands.default_set) {
      EXPECT_TRUE(grants().count(platform::command_key(group, command))) << group << command;
    }
    for (auto command : commands.outside_default_set) {
      const auto key = platform::command_key(group, command);
      // These nine commands are granted on top of the window group's default set. With its 28
      // default members that makes the 37 window keys counted above.
      const bool extra_window_grant =
          group == "core:window" &&
          (command == "close" || command == "minimize" || command == "toggle_maximize" ||
           command == "set_fullscreen" || command == "start_dragging" || command == "set_focus" ||
           command == "unminimize" || command == "destroy" || command == "set_theme");
      EXPECT_EQ(grants().count(key), extra_window_grant ? 1u : 0u) << key;
    }
  }
}

// These groups exist in the catalogue, but being listed there gives no window a right to call
// them.
TEST(CommandGrants, UngrantedGroupsHaveNoEntry) {
  for (const auto& [key, list] : grants()) {
    EXPECT_NE(key.rfind("plugin:autostart|", 0), 0u) << key;
    EXPECT_NE(key.rfind("plugin:notification|", 0), 0u) << key;
    EXPECT_NE(key.rfind("plugin:core|", 0), 0u) << key;
  }
}

TEST(AccessConfiguration, BesideTheGrantsEverythingIsEmptyAndTheGateIsClear) {
  const auto configuration = build_access_configuration();
  EXPECT_EQ(configuration.catalogue.size(), 14u);
  EXPECT_EQ(configuration.grants.size(), 106u);
  EXPECT_TRUE(configuration.denials.empty());
  EXPECT_TRUE(configuration.command_scopes.empty());
  EXPECT_TRUE(configuration.global_scopes.empty());
  EXPECT_FALSE(configuration.gate_program_commands);
}

}  // namespace
}  // namespace teamloft::config
