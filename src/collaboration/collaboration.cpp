/*
 * Hands out copies of the signed-in session or its base URL, read under the state's lock, or an
 * error sentence when the lock is broken or nobody is signed in.
 */
#include "src/collaboration/collaboration.h"

namespace teamloft::collaboration {

void stop_events_stream(Collaboration& collaboration) {
  // Giving up the owned task ends the stream; without one this does nothing.
  collaboration.events_task.reset();
}

platform::Result<Session> signed_in_session(CollaborationState& state) {
  auto guard = state.lock();
  if (guard.broken()) return platform::error(kConnectionBusy);
  if (!guard->current_session) return platform::error(kSignInToContinue);
  return *guard->current_session;
}

platform::Result<std::string> device_settings_service_url(CollaborationState& state) {
  auto guard = state.lock();
  if (guard.broken()) return platform::error(kConnectionBusy);
  if (!guard->current_session) return platform::error(kSignInForDeviceSettings);
  return guard->current_session->base;
}

}  // namespace teamloft::collaboration
