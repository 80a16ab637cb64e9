#include "platform/webview/app_tasks.h"

#include <memory>

#include "platform/webview/app.h"

namespace platform {
namespace {

// The App's tasks, one state of the App.
struct AppTasks {
  BackgroundWork tasks;
};

// Registered by the first task: of two first ones at once, one registration stands.
AppTasks& app_tasks(App& app) {
  if (auto* tasks = app.try_state<AppTasks>()) return *tasks;
  (void)app.manage(std::make_shared<AppTasks>());
  return *app.try_state<AppTasks>();
}

}  // namespace

void spawn_app_task(App* app, Task<void> work) {
  if (!app) {
    // No App holds this task: the caller (a test of one entry) waits for the reply it answers.
    spawn_detached(std::move(work));
    return;
  }
  app_tasks(*app).tasks.spawn(std::move(work));
}

void end_app_tasks(App& app) {
  if (auto* tasks = app.try_state<AppTasks>()) tasks->tasks.end_all();
}

}  // namespace platform
