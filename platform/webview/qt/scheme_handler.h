// Serves app://localhost: the web interface through the shell core.
#pragma once

#include <QByteArray>
#include <QWebEngineUrlSchemeHandler>

#include "platform/webview/backend.h"

namespace platform::qt {

inline constexpr char kAppScheme[] = "app";
inline constexpr char kAppHost[] = "localhost";

// Registers the `app` scheme with Chromium; must run before the application object exists.
void register_app_scheme();

class AppSchemeHandler final : public QWebEngineUrlSchemeHandler {
 public:
  explicit AppSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {}

  // The core that serves documents; set once the first window exists.
  void set_events(BackendEvents* events) { events_ = events; }
  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  BackendEvents* events_ = nullptr;
};

}  // namespace platform::qt
