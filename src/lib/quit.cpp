#include "src/lib/quit.h"

#include <optional>
#include <utility>

#include "platform/runtime/termination.h"
#include "platform/webview/app_tasks.h"
#include "src/collaboration/collaboration.h"
#include "src/mention_notice/notices.h"
#include "src/screen_capture/capture_sessions.h"
#include "src/screen_capture/captures.h"
#include "src/session_lock/presence.h"
#include "src/update_events/subscription.h"

namespace teamloft {
namespace {

// Takes the task out of its slot under the lock (broken or not: what it holds must end all the
// same) and ends it after the lock is released.
template <class State, class Take>
void end_taken_task(State* state, Take take) {
  if (!state) return;
  std::optional<platform::OwnedTask> task;
  {
    auto guard = state->lock();
    task = take(*guard);
  }
  task.reset();
}

}  // namespace

platform::TerminationWatch quit_on_termination_signal(platform::App& app) {
  // `exit` only posts the loop's end to the main thread, which any thread may do.
  return platform::TerminationWatch([&app](int) { app.exit(0); });
}

void end_page_facing_work(platform::App& app) {
  // First the App's tasks (command bodies, the single-instance listener): none of them starts
  // anything of what follows afterwards.
  platform::end_app_tasks(app);
  if (auto* captures = app.try_state<Captures>()) end_all_captures(*captures);
  end_taken_task(app.try_state<collaboration::CollaborationState>(),
                 [](collaboration::Collaboration& value) {
                   return std::exchange(value.events_task, std::nullopt);
                 });
  if (auto* subscription = app.try_state<Subscription>()) {
    end_taken_task(&subscription->task, [](std::optional<platform::OwnedTask>& slot) {
      return std::exchange(slot, std::nullopt);
    });
  }
  if (auto* presence = app.try_state<Presence>()) presence->work.end();
  if (auto* notices = app.try_state<Notices>()) notices->timers.end_all();
}

}  // namespace teamloft
