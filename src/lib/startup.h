// Process start-up: the context on its own thread, the start-in-tray switch, plugins, shared
// states and hooks, then the event loop until the process ends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/app_identity.h"
#include "config/generated_context.h"
#include "platform/webview/app.h"
#include "platform/webview/backend.h"
#include "src/lib/command_line.h"

namespace teamloft {

inline constexpr int kStartFailure = 101;

// Makes the shell's back end once the context is known (the browser switches of its windows
// must be in place before the toolkit starts).
using BackendFactory = std::function<std::unique_ptr<platform::Backend>(
    int& argc, char** argv, const platform::AppContext& context)>;

struct StartOptions {
  int argc = 0;
  char** argv = nullptr;
  std::shared_ptr<const platform::AssetProvider> assets;
  BackendFactory make_backend;
};

// Runs the program; returns the process's exit code (0, or 101 after a failed start).
int run(StartOptions options);

using config::is_test_instance;

// Builds the context on a thread with an 8 MiB stack and waits for it.
platform::Result<config::ApplicationContext> build_context_on_config_thread(
    std::shared_ptr<const platform::AssetProvider> assets);

platform::Result<void> setup_app(platform::App& app);

enum class Assembled { Running, HandedOff };

// Everything `run` installs on a built shell before its loop starts, in order: plugins, the
// permission callback, shared states and hooks. `args` are this process's arguments and
// `test_instance` the credential target of a test instance (which takes no single-instance
// plugin). HandedOff: a running instance took this start's arguments, and the process ends with
// 0. Tests use it with the in-memory back end.
platform::Result<Assembled> assemble(platform::App& app, const std::vector<std::string>& args,
                                     const std::optional<std::string>& test_instance);

// The process's exit code after the event loop: the loop's own, or 101 after telling standard
// error why the start failed (a window that could not be made, a failed setup hook).
int exit_code_of(const platform::Result<int>& ran);

// After the event loop: stops the runtime's tasks (a request waiting for its answer, the
// single-instance accept loop) before the App and the shared states they point to are destroyed,
// and answers `exit_code`. A task that does not stop in time ends the process at once.
int stop_tasks_before_teardown(int exit_code);

}  // namespace teamloft
