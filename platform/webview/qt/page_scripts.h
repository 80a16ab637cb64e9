// The script that gives the application's pages `window.desktop`.
#pragma once

#include <QWebEngineScript>

namespace platform::qt {

// Name under which the bridge object is published on the web channel.
inline constexpr char kBridgeObjectName[] = "desktopBridge";

// qwebchannel.js and the page side of the bridge in one script, injected at document creation
// in the main world so it runs before any page script.
QWebEngineScript desktop_page_script();

}  // namespace platform::qt
