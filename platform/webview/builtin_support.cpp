/*
 * Registers a built-in command only when its key has no handler yet.
 */
#include "platform/webview/builtin_support.h"

namespace platform::builtin {

void offer(App& app, std::string key, BuiltinCommand command) {
  if (!app.has_builtin(key)) app.register_builtin(std::move(key), std::move(command));
}

}  // namespace platform::builtin
