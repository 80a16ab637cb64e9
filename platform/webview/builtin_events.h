// The shell's event group: pages listen, unlisten and emit through these built-in commands.
#pragma once

namespace platform {
class App;
void register_event_commands(App& app);
}  // namespace platform
