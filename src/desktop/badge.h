// The badge dot that desktop alerts draw on a copy of the application icon.
#pragma once

#include "platform/webview/window_options.h"

namespace teamloft {

// `icon` with an opaque #F5B946 disc centred at (3W/4, H/4), radius W/6 (whole-number
// divisions), clipped to the image. An icon whose pixels do not fill its size comes back as is.
platform::Icon draw_badge(platform::Icon icon);

}  // namespace teamloft
