// The browser process behind a window's page.
#pragma once

#include <cstdint>

#include "platform/base/result.h"
#include "platform/webview/app.h"

namespace platform {

// The process of the browser that shows the window's page. Qt WebEngine runs its browser inside
// this process, with the renderers as its children, so that is this program's own process. Fails
// when the window is gone.
Result<std::uint32_t> browser_process_id(const Window& window);

}  // namespace platform
