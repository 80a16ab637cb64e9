#include "src/collaboration/remembered_copy.h"

#include <utility>

#include "src/collaboration/remembered_session.h"
#include "src/collaboration/sign_in_store.h"

namespace teamloft::collaboration {
namespace {

// The rewrite once its turn has come: the steps before it have written what they changed, so it
// writes the session as they left it, unless one of them was answered since the copy became
// unknown. A failure is nobody's to hear: the next step's write, or a later rewrite, mends it.
platform::Task<void> rewrite_in_turn(SessionSteps::Place place, CollaborationState& state,
                                     platform::CredentialLane& keyring) {
  const auto turn = co_await SessionSteps::take_turn(std::move(place));
  if (!state.keyring_repair.begin_rewrite()) co_return;
  std::optional<Session> now;
  {
    auto guard = state.lock();
    if (guard.broken()) co_return;
    now = guard->current_session;
  }
  (void)co_await keep_remembered_copy(state, keyring, std::move(now));
}

}  // namespace

platform::Task<platform::Result<void>> keep_remembered_copy(CollaborationState& state,
                                                            platform::CredentialLane& keyring,
                                                            std::optional<Session> session) {
  // The rewrite takes its place in line when the unheard write ends, behind every step that
  // lined up before then.
  auto unheard = state.keyring_repair.when_unheard(
      [&state, &keyring] { return rewrite_in_turn(state.steps.line_up(), state, keyring); });
  auto kept = session ? co_await save_remembered_session(*session, keyring, std::move(unheard))
                      : co_await forget_remembered_sign_in(keyring, std::move(unheard));
  if (kept) state.keyring_repair.written();
  co_return kept;
}

}  // namespace teamloft::collaboration
