// The Qt WebEngine back end of the webview shell. Includes no Qt header, so the program's
// entry can make the back end without seeing the toolkit.
#pragma once

#include <memory>

#include "platform/webview/app.h"
#include "platform/webview/backend.h"

namespace platform::qt {

// Makes the Qt application and returns the back end; the calling thread becomes the main
// thread. Call once, before anything else touches Qt: Chromium switches (the windows'
// additional browser arguments, appended to QTWEBENGINE_CHROMIUM_FLAGS) and the `app` scheme
// must be in place before the application object exists. `argc` and `argv` must outlive the
// back end.
// Nothing when no window system is configured (no display for the chosen platform).
std::unique_ptr<Backend> make_qt_backend(int& argc, char** argv, const AppContext& context);

}  // namespace platform::qt
