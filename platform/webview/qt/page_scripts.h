// The scripts that give the application's pages `window.desktop`.
#pragma once

#include <QWebEngineScript>

namespace platform::qt {

// Name under which the bridge object is published on the web channel.
inline constexpr char kBridgeObjectName[] = "desktopBridge";

// The script world that holds the web channel's transport: an isolated one, so that no script
// of a document, of whatever origin, can speak over the transport or read what it carries.
inline constexpr quint32 kTransportWorld = QWebEngineScript::ApplicationWorld;

// The relay between the transport's world and the document's own, for the application's own
// pages only. Injected at document creation, before the bridge.
QWebEngineScript transport_relay_script();

// qwebchannel.js and the page side of the bridge in one script, injected at document creation
// in the main world so it runs before any page script.
QWebEngineScript desktop_page_script();

}  // namespace platform::qt
