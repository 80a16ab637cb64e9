// Which windows may call which built-in command: the command-grant table, by label pattern.
// Pages of the workspace and of call and meeting windows get the core default sets; only the
// workspace gets the updater and the current deep link; the mention notice and the shared-marks
// overlay may only subscribe to events.
#pragma once

#include <memory>

#include "platform/webview/acl.h"
#include "platform/webview/app.h"

namespace teamloft::config {

// The 106 granted keys with their records, in the records' fixed order.
platform::CommandGrantTable build_command_grants();

// Catalogue, grants, the empty denial and scope tables and the clear gating flag: what the
// shell's command-access authority is made from.
platform::AccessConfiguration build_access_configuration();

// The authority for `AppContext::access`, made from the configuration above.
std::shared_ptr<const platform::AccessAuthority> make_command_access_authority();

}  // namespace teamloft::config
