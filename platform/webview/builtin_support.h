// Registration of the built-in commands; their arguments are read by the shell's one reader
// (command_arguments.h).
#pragma once

#include <string>

#include "platform/webview/app.h"
#include "platform/webview/command.h"
#include "platform/webview/command_arguments.h"

namespace platform::builtin {

// Registers `command` under `key` unless something (a plugin set up earlier) already answers it.
void offer(App& app, std::string key, BuiltinCommand command);

}  // namespace platform::builtin
