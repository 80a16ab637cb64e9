/*
 * Builds the two scripts that are injected into the top frame at document creation. The relay runs
 * in the transport's isolated world, the bridge in the page's main world together with the channel
 * library it needs.
 */
#include "platform/webview/qt/page_scripts.h"

#include <QFile>
#include <QString>

namespace platform::qt {
namespace {

constexpr char kBridgeScript[] =
#include "bridge_script.inc"
    ;

constexpr char kTransportRelayScript[] =
#include "transport_relay.inc"
    ;

QString web_channel_library() {
  QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

QWebEngineScript transport_relay_script() {
  QWebEngineScript script;
  script.setName(QStringLiteral("desktop-transport-relay"));
  script.setSourceCode(QString::fromUtf8(kTransportRelayScript));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(kTransportWorld);
  script.setRunsOnSubFrames(false);
  return script;
}

// The newlines between the parts keep a line comment at the end of one from swallowing what
// follows, the closing `})();` included. If the library resource cannot be opened, its part is
// empty.
QWebEngineScript desktop_page_script() {
  // One function scope around both parts keeps QWebChannel out of the page's globals; only
  // `window.desktop` is published.
  const QString source = QStringLiteral("(function () {\n") + web_channel_library() +
                         QStringLiteral("\n") + QString::fromUtf8(kBridgeScript) +
                         QStringLiteral("\n})();\n");
  QWebEngineScript script;
  script.setName(QStringLiteral("desktop-bridge"));
  script.setSourceCode(source);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(false);
  return script;
}

}  // namespace platform::qt
