// The records the shell's command-access authority is built from: the permission catalogue of
// the built-in command groups and the command-grant table with the tables beside it. They live
// in the platform layer because the authority reads them; the program's configuration fills them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"

namespace platform {

// The shell's own name and version. Its version command in the app group is named after it.
inline constexpr std::string_view kShellName = "webview";
inline constexpr std::string_view kShellVersion = "1.0.0";
inline constexpr std::string_view kShellVersionCommand = "webview_version";

// Values that a command receives with its grant.
struct PermissionScope {
  std::vector<Json> allow;
  std::vector<Json> deny;
};

struct Permission {
  std::string identifier;
  std::vector<std::string> commands_allowed;
  std::vector<std::string> commands_denied;
  std::optional<std::string> description;
  std::optional<PermissionScope> scope;
  std::optional<std::vector<std::string>> platforms;  // absent: every platform
  std::optional<std::uint64_t> version;
};

struct PermissionSet {
  std::string identifier;
  std::string description;           // always present, possibly empty
  std::vector<std::string> members;  // permission identifiers, or "group:set" across groups
};

struct PermissionGroup {
  PermissionSet default_set;
  std::map<std::string, Permission> permissions;  // by identifier
  std::map<std::string, PermissionSet> sets;      // further sets, by identifier
  std::optional<Json> global_scope_schema;
};

// Group key ("core:window", "updater") to group, in byte order of the keys.
using PermissionCatalogue = std::map<std::string, PermissionGroup>;

// Where a granted page must come from: the application's own origin, or remote URLs.
enum class ExecutionContext { Local, Remote };

struct GrantRecord {
  std::vector<std::string> window_patterns;   // globs over the whole window label
  std::vector<std::string> webview_patterns;  // globs over the whole webview label
  ExecutionContext context = ExecutionContext::Local;
  std::vector<std::string> remote_urls;  // Remote only
  std::optional<std::uint64_t> scope;    // reference into the command-scope table
};

// Command key ("plugin:window|minimize") to its grant records, in order.
using CommandGrantTable = std::map<std::string, std::vector<GrantRecord>>;

// Everything the access authority holds.
struct AccessConfiguration {
  PermissionCatalogue catalogue;
  CommandGrantTable grants;
  CommandGrantTable denials;
  std::map<std::uint64_t, PermissionScope> command_scopes;
  std::map<std::string, PermissionScope> global_scopes;
  // Set: the program's own commands (keys without "plugin:") are looked up in the grant table
  // too. Clear: they are admitted from every page of the application's origin.
  bool gate_program_commands = false;
};

// "plugin:window|minimize" for `minimize` of `core:window`; "plugin:updater|check" for a plugin.
std::string command_key(std::string_view group_key, std::string_view command);

}  // namespace platform
