/*
 * Pins the catalogue of permission groups that the grants draw on. Each command in a group has two
 * permissions, one that allows it and one that denies it, named after the command by a fixed rule,
 * and a group's default set lists permission names in a fixed order. The tests compare counts
 * against one table of figures, then check naming, order and the links between groups.
 */
#include "config/acl/permission_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace teamloft::config {
namespace {

using platform::PermissionCatalogue;

// Built once and shared read-only, as most tests walk through the whole catalogue.
const PermissionCatalogue& catalogue() {
  static const PermissionCatalogue built = build_permission_catalogue();
  return built;
}

// What one group must contain. `permissions` is twice `commands`, because a command has an allow
// and a deny permission, while `default_members` is counted separately and can be far smaller.
struct GroupFigures {
  const char* key;
  std::size_t commands;
  std::size_t permissions;
  std::size_t default_members;
};

// Must stay in key order, because the first test compares the catalogue's keys with this list in
// sequence. The commands add up to 193, which gives the 386 permissions. "core" has no commands of
// its own, and its nine members are the default sets of other groups.
constexpr GroupFigures kFigures[] = {
    {"autostart", 3, 6, 3},       {"core", 0, 0, 9},
    {"core:app", 16, 32, 8},      {"core:event", 4, 8, 4},
    {"core:image", 5, 10, 5},     {"core:menu", 22, 44, 22},
    {"core:path", 8, 16, 8},      {"core:resources", 1, 2, 1},
    {"core:tray", 12, 24, 12},    {"core:webview", 18, 36, 4},
    {"core:window", 79, 158, 28}, {"deep-link", 4, 8, 1},
    {"notification", 17, 34, 17}, {"updater", 4, 8, 4},
};

TEST(PermissionCatalogue, HoldsFourteenGroupsInKeyOrderWith386Permissions) {
  std::vector<std::string> keys;
  std::size_t permissions = 0;
  for (const auto& [key, group] : catalogue()) {
    keys.push_back(key);
    permissions += group.permissions.size();
  }
  std::vector<std::string> expected;
  for (const auto& figures : kFigures) expected.emplace_back(figures.key);
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(permissions, 386u);
}

TEST(PermissionCatalogue, EachGroupHasItsCountsAndOnlyTheDefaultSet) {
  for (const auto& figures : kFigures) {
    SCOPED_TRACE(figures.key);
    const auto& group = catalogue().at(figures.key);
    EXPECT_EQ(group.permissions.size(), figures.permissions);
    EXPECT_EQ(group.default_set.members.size(), figures.default_members);
    EXPECT_EQ(group.default_set.identifier, "default");
    EXPECT_EQ(group.default_set.description, "");
    EXPECT_TRUE(group.sets.empty());
    EXPECT_FALSE(group.global_scope_schema.has_value());
    // A set, so a command named by both its allow and its deny permission counts once: the eight
    // permissions of core:event come down to four commands.
    std::set<std::string> commands;
    for (const auto& [id, permission] : group.permissions) {
      for (const auto& c : permission.commands_allowed) commands.insert(c);
      for (const auto& c : permission.commands_denied) commands.insert(c);
    }
    EXPECT_EQ(commands.size(), figures.commands);
  }
}

TEST(PermissionCatalogue, EveryPermissionFollowsTheNamingRule) {
  for (const auto& [key, group] : catalogue()) {
    for (const auto& [id, permission] : group.permissions) {
      SCOPED_TRACE(key + " " + id);
      EXPECT_EQ(permission.identifier, id);
      EXPECT_FALSE(permission.description.has_value());
      EXPECT_FALSE(permission.scope.has_value());
      EXPECT_FALSE(permission.platforms.has_value());
      EXPECT_FALSE(permission.version.has_value());
      const bool allows = !permission.commands_allowed.empty();
      // Exactly one command, either allowed or denied. This has to be a fatal check, because the
      // next statement reads element 0 of whichever list is expected to be filled.
      ASSERT_EQ(permission.commands_allowed.size() + permission.commands_denied.size(), 1u);
      const std::string& command =
          allows ? permission.commands_allowed[0] : permission.commands_denied[0];
      // The map key must be what the rule derives from the command, so a name typed differently
      // from its command is caught here.
      EXPECT_EQ(id, allows ? allow_permission(command) : deny_permission(command));
      // Its twin exists too.
      EXPECT_TRUE(
          group.permissions.count(allows ? deny_permission(command) : allow_permission(command)));
    }
  }
}

TEST(PermissionCatalogue, NamingRuleExamples) {
  // Underscores become hyphens behind the allow- or deny- prefix, and words run together, like
  // nsapp, stay as they are.
  EXPECT_EQ(allow_permission("emit_to"), "allow-emit-to");
  EXPECT_EQ(deny_permission("set_as_help_menu_for_nsapp"), "deny-set-as-help-menu-for-nsapp");
  const auto& window = catalogue().at("core:window").permissions;
  EXPECT_EQ(window.at("allow-set-fullscreen").commands_allowed,
            std::vector<std::string>{"set_fullscreen"});
  EXPECT_EQ(window.at("allow-set-fullscreen-on-monitor").commands_allowed,
            std::vector<std::string>{"set_fullscreen_on_monitor"});
  // One command name can be the start of another. The entry right after allow-set-fullscreen in
  // key order is the longer one, and each must still allow only its own command.
  auto after = window.upper_bound("allow-set-fullscreen");
  ASSERT_NE(after, window.end());
  EXPECT_EQ(after->first, "allow-set-fullscreen-on-monitor");
  EXPECT_TRUE(window.count("deny-set-visible-on-all-workspaces"));
  EXPECT_EQ(catalogue().at("core:app").permissions.count("allow-webview-version"), 1u);
}

TEST(PermissionCatalogue, DefaultSetsKeepTheirOrder) {
  using V = std::vector<std::string>;
  // Vectors are compared element by element, so a reordered set fails even if its members are the
  // same. The parentheses keep the commas of the braced list from splitting the macro's arguments.
  EXPECT_EQ(catalogue().at("core").default_set.members,
            (V{"core:path:default", "core:event:default", "core:window:default",
               "core:webview:default", "core:app:default", "core:image:default",
               "core:resources:default", "core:menu:default", "core:tray:default"}));
  EXPECT_EQ(catalogue().at("core:app").default_set.members,
            (V{"allow-version", "allow-name", "allow-webview-version", "allow-identifier",
               "allow-bundle-type", "allow-register-listener", "allow-remove-listener",
               "allow-supports-multiple-windows"}));
  EXPECT_EQ(catalogue().at("updater").default_set.members,
            (V{"allow-check", "allow-download", "allow-install", "allow-download-and-install"}));
  EXPECT_EQ(catalogue().at("deep-link").default_set.members, (V{"allow-get-current"}));
  // The window set has 28 members, so only its ends and a few telling names are checked. The
  // internal toggle is in the set while the plain toggle_maximize is not, and the fullscreen state
  // may be read but not set.
  const auto& window = catalogue().at("core:window").default_set.members;
  EXPECT_EQ(window.front(), "allow-get-all-windows");
  EXPECT_EQ(window.back(), "allow-internal-toggle-maximize");
  EXPECT_EQ(std::count(window.begin(), window.end(), "allow-toggle-maximize"), 0);
  EXPECT_EQ(std::count(window.begin(), window.end(), "allow-is-fullscreen"), 1);
  EXPECT_EQ(std::count(window.begin(), window.end(), "allow-set-fullscreen"), 0);
}

TEST(PermissionCatalogue, CoreHasNoPermissionsAndReachesOnlyOtherGroups) {
  const auto& core = catalogue().at("core");
  EXPECT_TRUE(core.permissions.empty());
  EXPECT_EQ(core.permissions.count("allow-version"), 0u);
  for (const auto& member : core.default_set.members) {
    // Cuts at the last colon, so core:path:default gives core:path, which must be a group in the
    // catalogue. A member must not lead back to core itself, as the set would then contain itself.
    const auto group = member.substr(0, member.rfind(':'));
    EXPECT_NE(group, "core");
    EXPECT_TRUE(catalogue().count(group)) << member;
  }
}

TEST(PermissionCatalogue, OwnSetMembersAreAllowPermissionsOfTheGroupAndNoDenyIsInASet) {
  for (const auto& [key, group] : catalogue()) {
    // Core is left out because its members name whole default sets and not allow permissions of
    // its own.
    if (key == "core") continue;
    for (const auto& member : group.default_set.members) {
      SCOPED_TRACE(key + " " + member);
      EXPECT_EQ(member.rfind("allow-", 0), 0u);
      EXPECT_TRUE(group.permissions.count(member));
    }
    for (const auto& [id, permission] : group.permissions) {
      // Only deny permissions matter in this loop. None of them may appear in the group's default
      // set.
      if (id.rfind("deny-", 0) != 0) continue;
      EXPECT_EQ(std::count(group.default_set.members.begin(), group.default_set.members.end(), id),
                0);
    }
  }
}

// An identifier such as allow-show exists in more than one group, so it identifies a permission
// only together with its group key.
TEST(PermissionCatalogue, RecurringIdentifiersNameDifferentPermissionsPerGroup) {
  struct Recurring {
    const char* command;
    std::vector<std::string> groups;
  };
  // The groups are listed in key order, because the holders are collected in that order and
  // compared as a sequence. The list must be complete as well: a further group with the same
  // command would fail the test.
  const Recurring recurring[] = {
      {"new", {"core:image", "core:menu", "core:tray"}},
      {"close", {"core:resources", "core:window"}},
      {"is_enabled", {"autostart", "core:menu", "core:window"}},
      {"set_icon", {"core:menu", "core:tray", "core:window"}},
      {"set_enabled", {"core:menu", "core:window"}},
      {"set_title", {"core:tray", "core:window"}},
      {"register_listener", {"core:app", "notification"}},
      {"remove_listener", {"core:app", "notification"}},
      {"show", {"core:window", "notification"}},
  };
  for (const auto& entry : recurring) {
    // Both forms are checked, since a command brings its allow and its deny permission into each
    // group that has it.
    for (const auto& id : {allow_permission(entry.command), deny_permission(entry.command)}) {
      std::vector<std::string> holders;
      for (const auto& [key, group] : catalogue()) {
        if (group.permissions.count(id)) holders.push_back(key);
      }
      EXPECT_EQ(holders, entry.groups) << id;
    }
  }
}

}  // namespace
}  // namespace teamloft::config
