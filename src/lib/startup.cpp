#include "src/lib/startup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/plugins/deep_link.h"
#include "platform/plugins/notification.h"
#include "platform/plugins/single_instance.h"
#include "platform/plugins/updater.h"
#include "platform/runtime/owned.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/termination.h"
#include "platform/webview/builtin_commands.h"
#include "src/desktop/tray.h"
#include "src/lib/command_line.h"
#include "src/lib/dispatcher.h"
#include "src/lib/launch_at_startup.h"
#include "src/lib/quit.h"
#include "src/lib/shared_states.h"
#include "src/lib/teardown_bound.h"
#include "src/lib/trust.h"
#include "src/lib/window_events.h"
#include "src/session_lock/session_presence.h"
#include "src/update_channels/update_service.h"

namespace teamloft {
namespace {

constexpr std::size_t kConfigStackBytes = 8 * 1024 * 1024;
constexpr std::chrono::milliseconds kTaskStopGrace{2000};

}  // namespace

platform::Result<config::ApplicationContext> build_context_on_config_thread(
    std::shared_ptr<const platform::AssetProvider> assets) {
  std::optional<platform::Result<config::ApplicationContext>> result;
  auto made = platform::OwnedThread::start(
      "create-context",
      [&](std::stop_token) {
        try {
          result.emplace(config::build_generated_context(std::move(assets)));
        } catch (const std::exception& failure) {
          result.emplace(platform::error(failure.what()));
        } catch (...) {
          result.emplace(platform::error("unknown failure"));
        }
      },
      {.stack_bytes = kConfigStackBytes});
  if (!made) return platform::error("unable to create thread with 8MiB stack");
  // The start waits for the context: the thread is joined here.
  made->end();
  if (!result || !*result) {
    return platform::error("failed to create the generated context" +
                           (result ? ": " + result->error_text() : std::string()));
  }
  return std::move(*result);
}

platform::Result<void> setup_app(platform::App& app) {
  if (auto tray = build_tray_menu(app); !tray) return tray;
  start_session_presence(app);
  return platform::success();
}

namespace {

platform::RecordJson plugin_settings_of(const platform::App& app, const char* plugin) {
  const auto& settings = app.context().plugin_settings;
  return settings.contains(plugin) ? settings[plugin] : platform::RecordJson();
}

}  // namespace

platform::Result<Assembled> assemble(platform::App& app, const std::vector<std::string>& args,
                                     const std::optional<std::string>& test_instance) {
  if (auto added = app.add_plugin(autostart_config(test_instance)); !added) return added.error();
  // The deep-link plugin is made first so that a second start can hand its link to it; it is
  // added after the single-instance plugin, which may end this start before any link is read.
  auto deep_link = std::make_unique<platform::DeepLinkPlugin>(plugin_settings_of(app, "deep-link"));
  auto* deep_link_plugin = deep_link.get();
  if (!test_instance) {
    auto single = std::make_unique<platform::SingleInstancePlugin>(
        app.context().identifier + ".instance", args,
        [deep_link_plugin](platform::App& app, const std::vector<std::string>& args,
                           const std::string& working_folder) {
          on_second_instance(app, *deep_link_plugin, args, working_folder);
        });
    auto* plugin = single.get();
    if (auto added = app.add_plugin(std::move(single)); !added) return added.error();
    if (plugin->handed_off()) return Assembled::HandedOff;
  }
  deep_link->handle_cli_arguments(app, args);
  if (auto added = app.add_plugin(std::move(deep_link)); !added) return added.error();
  platform::set_current_deep_link_source(
      app, [deep_link_plugin] { return deep_link_plugin->current(); });
  app.set_permission_callback(decide_webview_permission);
  auto updater = std::make_unique<platform::UpdaterPlugin>(plugin_settings_of(app, "updater"),
                                                           updates::update_transport());
  if (auto added = app.add_plugin(std::move(updater)); !added) return added.error();
  if (auto added = app.add_plugin(std::make_unique<platform::NotificationPlugin>(
          // The desktop's service lives for the process: shared without an owner.
          std::shared_ptr<platform::NotificationService>(
              std::shared_ptr<void>(), &platform::system_notification_service())));
      !added) {
    return added.error();
  }

  if (auto states = register_shared_states(app); !states) return states.error();
  app.set_setup_hook(setup_app);
  app.add_window_event_handler(handle_window_event);
  app.set_command_handler(dispatch_command);
  platform::register_builtin_commands(app);
  return Assembled::Running;
}

int run(StartOptions options) {
  auto context = build_context_on_config_thread(std::move(options.assets));
  if (!context) {
    std::fprintf(stderr, "%s\n", context.error_text().c_str());
    return kStartFailure;
  }
  // A termination signal before the event loop ends the start at the next step, with what was
  // made so far going as it goes on return; from the loop on, the quit task takes it.
  if (platform::termination_pending()) return 0;
  if (started_in_tray(options.argc, options.argv)) {
    for (auto& window : context->shell.windows) {
      if (window.label == "main") {
        window.visible = false;
        break;
      }
    }
  }

  auto backend = options.make_backend(options.argc, options.argv, context->shell);
  if (!backend) {
    std::fprintf(stderr, "Unable to start Teamloft: the window system is not available\n");
    return kStartFailure;
  }
  // Made before the App, so that it outlasts the App's teardown, which it bounds.
  TeardownBound teardown;
  platform::App app(std::move(context->shell), std::move(backend));
  const std::vector<std::string> args(options.argv, options.argv + options.argc);
  auto assembled = assemble(app, args, read_test_instance());
  if (!assembled) {
    std::fprintf(stderr, "Unable to start Teamloft: %s\n", assembled.error_text().c_str());
    return kStartFailure;
  }
  if (*assembled == Assembled::HandedOff) return 0;
  if (platform::termination_pending()) {
    const int code = stop_tasks_before_teardown(0);
    teardown.arm(code);
    return code;
  }
  auto signals = quit_on_termination_signal(app);
  const int exit_code = exit_code_of(app.run());
  // The end, in order: the work that reaches the pages, then the runtime, then (as `app` goes)
  // the states.
  end_page_facing_work(app);
  signals.end();
  const int code = stop_tasks_before_teardown(exit_code);
  teardown.arm(code);
  return code;
}

int exit_code_of(const platform::Result<int>& ran) {
  if (ran) return *ran;
  std::fprintf(stderr, "%s\n", ran.error_text().c_str());
  return kStartFailure;
}

int stop_tasks_before_teardown(int exit_code) {
  if (platform::stop_runtime(kTaskStopGrace)) return exit_code;
  // A task step did not end in time: it still holds the App, so the process ends here, without
  // the destructors that would pull the App from under it.
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace teamloft
