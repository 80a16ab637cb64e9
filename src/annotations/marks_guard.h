// Who may show, move, update and hide the shared-marks overlay.
#pragma once

#include "platform/base/result.h"
#include "platform/webview/app.h"

namespace teamloft {

// Nothing for a trusted window (the workspace, or a call or meeting window showing the
// application's own page); otherwise "Only a call window can display shared marks.".
platform::Result<void> require_call_window_for_marks(const platform::Window& window);

}  // namespace teamloft
