/*
 * Registers the shell's built-in commands area by area, each through builtin::offer or a helper
 * built on it.
 */
#include "platform/webview/builtin_commands.h"

#include "platform/webview/acl.h"
#include "platform/webview/app.h"
#include "platform/webview/builtin_groups.h"
#include "platform/webview/builtin_support.h"

namespace platform {
void register_unavailable_commands(App& app) {
  for (const auto& group : builtin_command_groups()) {
    for (auto command : group.unavailable) {
      builtin::offer(app, command_key(group.key, command), [](App&, CommandRequest&& request) {
        request.reply.reject("Command " + request.command + " is not available in this shell.");
      });
    }
  }
}

void register_builtin_commands(App& app) {
  register_app_commands(app);
  register_window_commands(app);
  register_webview_commands(app);
  register_path_commands(app);
  // Last, because offer skips taken keys: a name with a real handler keeps it and only the rest
  // get refusals.
  register_unavailable_commands(app);
}

}  // namespace platform
