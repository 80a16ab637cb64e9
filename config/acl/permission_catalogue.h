// The permission catalogue of the shell's built-in command groups and of the shell plugins that
// offer commands to the pages. Every permission follows one naming rule, so the catalogue is
// generated from each group's command list and default-set order.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/webview/acl.h"
#include "platform/webview/builtin_groups.h"

namespace teamloft::config {

// One group as written down (platform/webview/builtin_groups.h).
using GroupCommands = platform::BuiltinGroup;

// The 13 command groups, in the catalogue's key order (the group `core` has no commands).
std::span<const GroupCommands> catalogue_command_groups();

// `allow-` or `deny-` followed by the command with every "_" made "-".
std::string allow_permission(std::string_view command);
std::string deny_permission(std::string_view command);

// The whole catalogue: 14 groups, 386 permissions.
platform::PermissionCatalogue build_permission_catalogue();

}  // namespace teamloft::config
