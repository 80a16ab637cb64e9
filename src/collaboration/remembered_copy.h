// The remembered copy as the session's steps keep it: each step that changes what must survive a
// restart writes the session it leaves (or forgets the copy when it leaves none) from within its
// turn. A write that the keyring finishes after its caller was told it failed is repaired by
// writing again, as a step of its own, the session as it stands once that write has ended.
#pragma once

#include <optional>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/system/credential_lane.h"
#include "src/collaboration/collaboration.h"

namespace teamloft::collaboration {

// Saves `session`, or forgets the remembered copy when there is none; the sentences of
// `save_remembered_session` and `forget_remembered_sign_in`. Called by a step holding its turn.
platform::Task<platform::Result<void>> keep_remembered_copy(CollaborationState& state,
                                                            platform::CredentialLane& keyring,
                                                            std::optional<Session> session);

}  // namespace teamloft::collaboration
