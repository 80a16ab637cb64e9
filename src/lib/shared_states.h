// The six states that commands, window events, the setup hook and tasks share.
#pragma once

#include "platform/base/result.h"
#include "platform/webview/app.h"

namespace teamloft {

// Registers the states in their fixed order with their start values. Fails only when the
// system's random source cannot give the presence client id.
platform::Result<void> register_shared_states(platform::App& app);

}  // namespace teamloft
