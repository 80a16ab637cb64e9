// A tray icon with its menu, as a QSystemTrayIcon.
#pragma once

#include <memory>

#include <QMenu>
#include <QSystemTrayIcon>

#include "platform/webview/backend.h"

namespace platform::qt {

// Null icon if a side is zero or rgba holds under width * height * 4 bytes: 16 by 16 needs 1024.
QIcon icon_from_rgba(const Icon& icon);

class QtTrayBackend final : public TrayBackend {
 public:
  QtTrayBackend(const TrayOptions& options, TrayHandlers handlers);
  ~QtTrayBackend() override;

  Result<void> set_tooltip(const std::string& tooltip) override;
  // On pixels that make a null icon, returns an error and keeps the current one.
  Result<void> set_icon(const Icon& icon) override;

 private:
  void on_activated(QSystemTrayIcon::ActivationReason reason);

  TrayHandlers handlers_;
  bool menu_on_left_click_ = false;
  std::unique_ptr<QMenu> menu_;
  // Context of the signal connections: destroying it ends the callbacks that capture this.
  std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace platform::qt
