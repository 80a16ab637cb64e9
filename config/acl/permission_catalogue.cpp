/*
 * Generates the permission catalogue from the command lists of the built-in groups. Each command
 * yields one allow and one deny permission, and a group's default set names the allow permissions
 * of its default commands. The "core" group is added separately, because it only refers to the
 * default sets of other groups. Sets and permissions are tied together by identifier text alone,
 * so both sides build it with the same functions.
 */
#include "config/acl/permission_catalogue.h"

#include <array>

namespace teamloft::config {
namespace {

using Names = std::string_view;

// The `core` group's set gathers the default sets of the nine core command groups.
constexpr std::array<Names, 9> kCoreDefaultMembers{
    "core:path:default",      "core:event:default", "core:window:default",
    "core:webview:default",   "core:app:default",   "core:image:default",
    "core:resources:default", "core:menu:default",  "core:tray:default"};

constexpr std::string_view kDefaultSet = "default";

// Only the command's underscores change, so "allow-" with "set_focus" gives "allow-set-focus".
std::string permission_identifier(std::string_view prefix, std::string_view command) {
  std::string identifier(prefix);
  for (char c : command) identifier.push_back(c == '_' ? '-' : c);
  return identifier;
}

// Members keep the order of the command list. Each one must match an identifier that
// add_permissions creates, so the same commands have to be passed to both.
platform::PermissionSet default_set_of(std::span<const Names> commands) {
  platform::PermissionSet set{std::string(kDefaultSet), "", {}};
  for (auto command : commands) set.members.push_back(allow_permission(command));
  return set;
}

// The identifier has dashes, but the command lists keep the command's own spelling:
// "allow-set-focus" allows "set_focus".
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

// Its members have the form "group:set" and point into other groups, so this group holds no
// permissions itself.
platform::PermissionGroup core_group() {
  platform::PermissionGroup group;
  group.default_set = {std::string(kDefaultSet), "", {}};
  for (auto member : kCoreDefaultMembers) group.default_set.members.emplace_back(member);
  return group;
}

}  // namespace

std::span<const GroupCommands> catalogue_command_groups() {
  return platform::builtin_command_groups();
}

std::string allow_permission(std::string_view command) {
  return permission_identifier("allow-", command);
}

std::string deny_permission(std::string_view command) {
  return permission_identifier("deny-", command);
}

// Commands outside the default set get permissions too, but are not members of the set. A group
// with 3 default commands and 2 others has 10 permissions and 3 default members.
platform::PermissionCatalogue build_permission_catalogue() {
  platform::PermissionCatalogue catalogue;
  catalogue.emplace("core", core_group());
  for (const auto& commands : catalogue_command_groups()) {
    platform::PermissionGroup group;
    group.default_set = default_set_of(commands.default_set);
    add_permissions(group, commands.default_set);
    add_permissions(group, commands.outside_default_set);
    catalogue.emplace(std::string(commands.key), std::move(group));
  }
  return catalogue;
}

}  // namespace teamloft::config
