// The App's own tasks: those that finish page commands after their first steps (an asynchronous
// command's body, an update's download) and those its plugins leave running (the single-instance
// listener). The App owns them, so that quit ends them right after the event loop, before the
// states they use go, and an App that goes ends what is left of them.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/runtime/owned.h"

namespace platform {

class App;

// Starts `work` as one of `app`'s tasks. An entry called without an App (a test of one command
// entry alone) has no owner for its body but the reply the body answers: that task is started
// detached.
void spawn_app_task(App* app, Task<void> work);
template <class F>
requires std::is_invocable_r_v<Task<void>, F&> void spawn_app_task(App* app, F work) {
  spawn_app_task(app, detail::run_owned(std::move(work)));
}

// Aborts every task of `app` and waits for their ends, kTaskEndBound in all.
void end_app_tasks(App& app);

}  // namespace platform
