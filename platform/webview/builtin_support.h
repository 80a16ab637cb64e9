// Helpers of the built-in commands: registration, and reading arguments with the shell's own
// error texts. Each reader answers the call with the error and returns nothing when the value
// cannot be read, so a command body stops at the first bad value.
#pragma once

#include <optional>
#include <string>

#include "platform/base/json.h"
#include "platform/webview/app.h"
#include "platform/webview/command.h"

namespace platform::builtin {

// Registers `command` under `key` unless something (a plugin set up earlier) already answers it.
void offer(App& app, std::string key, BuiltinCommand command);

// The member `key` of the arguments object; nothing when absent or not an object.
const Json* argument(const CommandRequest& request, const char* key);

// "command {} missing required key {}"
void reject_missing(const CommandRequest& request, const char* key);
// "invalid args `{}` for command `{}`: {}"
void reject_invalid(const CommandRequest& request, const char* key, const std::string& why);

std::optional<std::string> read_text(const CommandRequest& request, const char* key);
std::optional<bool> read_flag(const CommandRequest& request, const char* key);
std::optional<double> read_number(const CommandRequest& request, const char* key);
std::optional<std::uint64_t> read_unsigned(const CommandRequest& request, const char* key);
std::optional<std::vector<std::string>> read_texts(const CommandRequest& request, const char* key);

// An optional text: absent and null give an empty optional inside a successful read.
struct OptionalText {
  bool ok = false;
  std::optional<std::string> value;
};
OptionalText read_optional_text(const CommandRequest& request, const char* key);

}  // namespace platform::builtin
