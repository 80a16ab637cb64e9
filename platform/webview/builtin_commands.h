// The shell's built-in commands beyond the event group: the app group's identity queries, the
// window and webview commands, the path group, resources, and the current deep link. The access
// authority decides which window may call which; these bodies only do the work.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

class App;

// Registers every built-in command under its key ("plugin:window|minimize"). A key that is
// already registered (a plugin that came first) is left alone; a plugin set up later replaces
// what is registered here. Commands the shell does not offer (image, menu, tray, the updater until
// its plugin registers them) answer "{key} is not available in this shell." so a page never takes
// silence for success.
void register_builtin_commands(App& app);

// The deep-link plugin's current link: the latest link the program was started or woken with.
using CurrentDeepLink = std::function<std::optional<std::string>()>;

// Lets the deep-link plugin answer "plugin:deep-link|get_current": the page receives a list
// holding the current link, or null when there is none. Without a source the answer is null.
void set_current_deep_link_source(App& app, CurrentDeepLink source);

// Each area of the built-in commands, called by `register_builtin_commands`.
void register_app_commands(App& app);
void register_window_commands(App& app);
void register_webview_commands(App& app);
void register_path_commands(App& app);
void register_unavailable_commands(App& app);

}  // namespace platform
