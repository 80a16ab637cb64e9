#include "platform/webview/qt/qt_tray.h"

#include <QAction>
#include <QCursor>
#include <QImage>
#include <QPixmap>

namespace platform::qt {

QIcon icon_from_rgba(const Icon& icon) {
  if (icon.width == 0 || icon.height == 0 ||
      icon.rgba.size() < std::size_t{icon.width} * icon.height * 4) {
    return {};
  }
  // copy(): the image must own its pixels, the Icon may go away.
  const QImage image(reinterpret_cast<const uchar*>(icon.rgba.data()), static_cast<int>(icon.width),
                     static_cast<int>(icon.height), static_cast<qsizetype>(icon.width) * 4,
                     QImage::Format_RGBA8888);
  return QIcon(QPixmap::fromImage(image.copy()));
}

QtTrayBackend::QtTrayBackend(const TrayOptions& options, TrayHandlers handlers)
    : handlers_(std::move(handlers)),
      menu_on_left_click_(options.menu_on_left_click),
      menu_(std::make_unique<QMenu>()),
      icon_(std::make_unique<QSystemTrayIcon>()) {
  for (const auto& item : options.menu) {
    QAction* action = menu_->addAction(QString::fromStdString(item.text));
    QObject::connect(action, &QAction::triggered, icon_.get(), [this, id = item.id] {
      if (handlers_.on_menu_item) handlers_.on_menu_item(id);
    });
  }
  icon_->setIcon(icon_from_rgba(options.icon));
  icon_->setToolTip(QString::fromStdString(options.tooltip));
  icon_->setContextMenu(menu_.get());
  QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                   [this](QSystemTrayIcon::ActivationReason reason) { on_activated(reason); });
  icon_->show();
}

QtTrayBackend::~QtTrayBackend() {
  // The icon refers to the menu: let it go first.
  icon_.reset();
}

void QtTrayBackend::on_activated(QSystemTrayIcon::ActivationReason reason) {
  // Qt reports a finished left click as Trigger and tells presses from releases for no
  // button, so a left click arrives as LeftRelease only. The context menu opens by itself on a
  // right click; the handler still hears about it.
  std::optional<TrayClick> click;
  switch (reason) {
    case QSystemTrayIcon::Trigger:
      click = TrayClick::LeftRelease;
      if (menu_on_left_click_) menu_->popup(QCursor::pos());
      break;
    case QSystemTrayIcon::DoubleClick:
      click = TrayClick::DoubleClick;
      break;
    case QSystemTrayIcon::Context:
      click = TrayClick::RightRelease;
      break;
    default:
      break;
  }
  if (click && handlers_.on_click) handlers_.on_click(*click);
}

Result<void> QtTrayBackend::set_tooltip(const std::string& tooltip) {
  icon_->setToolTip(QString::fromStdString(tooltip));
  return success();
}

Result<void> QtTrayBackend::set_icon(const Icon& icon) {
  const QIcon made = icon_from_rgba(icon);
  if (made.isNull()) return error("invalid tray icon: its pixels do not match its size");
  icon_->setIcon(made);
  return success();
}

}  // namespace platform::qt
