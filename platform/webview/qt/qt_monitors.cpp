#include "platform/webview/qt/qt_monitors.h"

#include <cmath>

#include <QCursor>
#include <QGuiApplication>

namespace platform::qt {
namespace {

PhysicalPosition physical(QPoint point, double scale) {
  return {static_cast<std::int32_t>(std::lround(point.x() * scale)),
          static_cast<std::int32_t>(std::lround(point.y() * scale))};
}

PhysicalSize physical(QSize size, double scale) {
  return {static_cast<std::uint32_t>(std::lround(std::max(0, size.width()) * scale)),
          static_cast<std::uint32_t>(std::lround(std::max(0, size.height()) * scale))};
}

}  // namespace

Monitor monitor_of(const QScreen& screen) {
  const double scale = screen.devicePixelRatio();
  const QRect whole = screen.geometry();
  const QRect work = screen.availableGeometry();
  Monitor monitor;
  monitor.name = screen.name().toStdString();
  monitor.position = physical(whole.topLeft(), scale);
  monitor.size = physical(whole.size(), scale);
  monitor.work_area_position = physical(work.topLeft(), scale);
  monitor.work_area_size = physical(work.size(), scale);
  monitor.scale_factor = scale;
  return monitor;
}

std::vector<Monitor> all_monitors() {
  std::vector<Monitor> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) monitors.push_back(monitor_of(*screen));
  return monitors;
}

std::optional<Monitor> primary_monitor_now() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return monitor_of(*screen);
}

std::optional<PhysicalPosition> cursor_position_now() {
  const QPoint logical = QCursor::pos();
  const QScreen* screen = QGuiApplication::screenAt(logical);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return physical(logical, screen->devicePixelRatio());
}

}  // namespace platform::qt
