// The names of the built-in commands, stated once: each group of the shell and of the plugins
// that offer commands to the pages, with its default set, the commands outside it, and those
// this shell answers as not available. The permission catalogue, the command grants and the
// shell's "not available" answers are all read from this table.
#pragma once

#include <span>
#include <string_view>

namespace platform {

struct BuiltinGroup {
  std::string_view key;  // the catalogue key: "core:window", "updater"
  // The commands of the default set in the set's order, then the commands outside it; a
  // group's commands are the two lists together.
  std::span<const std::string_view> default_set;
  std::span<const std::string_view> outside_default_set;
  // Commands of the group that pages may be granted but that this shell does not carry out.
  std::span<const std::string_view> unavailable;
};

// The 13 groups in the catalogue's key order (the group `core` has no commands of its own).
std::span<const BuiltinGroup> builtin_command_groups();
// The group under `key`, or nothing.
const BuiltinGroup* find_builtin_group(std::string_view key);

}  // namespace platform
