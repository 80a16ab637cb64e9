// Browser permission requests of a page, answered by the shell core.
#pragma once

#include <string>

#include <QWebEnginePage>

#include "platform/webview/backend.h"

namespace platform::qt {

// The shell's kinds for a Qt feature: microphone, camera, or any other.
unsigned permission_kind(QWebEnginePage::Feature feature);

// Routes `page`'s permission requests to `events` under the window's label.
void route_permission_requests(QWebEnginePage& page, std::string label, BackendEvents& events);

}  // namespace platform::qt
