/*
 * Answers where the monitors and the cursor are, in physical pixels. On X11 the monitors come from
 * RandR, with Qt adding the scale and, where the window manager names no work area, that too; when
 * RandR gives none, Qt's screens are converted instead. Nothing is cached: each call asks again,
 * and on X11 the monitor queries wait for the server's replies.
 */
#include "platform/webview/qt/qt_monitors.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <QCursor>
#include <QGuiApplication>

#include "platform/webview/qt/x11_window_state.h"

namespace platform::qt {
namespace {

// Rounds to the nearest pixel, halves away from zero: (101, 50) at scale 1.25 is (126.25, 62.5)
// and becomes (126, 63).
PhysicalPosition physical(QPoint point, double scale) {
  return {static_cast<std::int32_t>(std::lround(point.x() * scale)),
          static_cast<std::int32_t>(std::lround(point.y() * scale))};
}

// An invalid QSize is -1 by -1; clamping at 0 keeps a negative from turning into a huge unsigned
// size.
PhysicalSize physical(QSize size, double scale) {
  return {static_cast<std::uint32_t>(std::lround(std::max(0, size.width()) * scale)),
          static_cast<std::uint32_t>(std::lround(std::max(0, size.height()) * scale))};
}

template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* x11_connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

std::string atom_name(xcb_connection_t* connection, xcb_atom_t atom) {
  XcbReply<xcb_get_atom_name_reply_t> reply(
      xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr),
      &std::free);
  if (!reply) return {};
  // The name in the reply has no terminating NUL, so its length must be passed along.
  return std::string(xcb_get_atom_name_name(reply.get()),
                     static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

// The Qt screen that shows the monitor's centre (in physical pixels), for its scale and work
// area; the primary screen when none does.
const QScreen* screen_showing(const PhysicalPosition& at, const PhysicalSize& size) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const double scale = screen->devicePixelRatio();
    // Qt's geometry is logical, so the centre is divided by the scale of the screen being tried: a
    // 3840x2160 monitor at (0, 0) is looked up at (960, 540) for scale 2.
    const QPoint centre(static_cast<int>(std::lround((at.x + size.width / 2.0) / scale)),
                        static_cast<int>(std::lround((at.y + size.height / 2.0) / scale)));
    if (screen->geometry().contains(centre)) return screen;
  }
  // Null when Qt has no screen at all, which the caller has to check.
  return QGuiApplication::primaryScreen();
}

// The 32-bit CARDINAL values of a property of `window`.
std::vector<std::uint32_t> cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     const char* property) {
  const xcb_atom_t atom = intern_atom(connection, property);
  if (atom == XCB_ATOM_NONE) return {};
  XcbReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4096),
          nullptr),
      &std::free);
  // A property that is not set comes back with type None and format 0, and so ends here as an
  // empty list.
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes, four to each value.
  return std::vector<std::uint32_t>(values,
                                    values + xcb_get_property_value_length(reply.get()) / 4);
}

// The window manager's work area of the current desktop, in physical pixels (_NET_WORKAREA).
// Qt keeps it in logical pixels only, rounded, which at a fractional scale can be a pixel off.
std::optional<QRect> x11_work_area(xcb_connection_t* connection, xcb_window_t root) {
  const auto areas = cardinals(connection, root, "_NET_WORKAREA");
  const auto desktop = cardinals(connection, root, "_NET_CURRENT_DESKTOP");
  const std::size_t index = desktop.empty() ? 0 : desktop.front();
  // The list holds x, y, width and height for each desktop in turn: desktop 2 starts at value 8
  // and needs 12 values. Without a current desktop the first is taken; a list that is too short
  // gives nothing.
  if (areas.size() < 4 * (index + 1)) return std::nullopt;
  const auto* area = &areas[4 * index];
  return QRect(static_cast<std::int32_t>(area[0]), static_cast<std::int32_t>(area[1]),
               static_cast<int>(area[2]), static_cast<int>(area[3]));
}

// One RandR monitor: its own rectangle, and the part of it inside its screen's work area.
Monitor monitor_from_randr(xcb_connection_t* connection, const xcb_randr_monitor_info_t& info,
                           const std::optional<QRect>& x11_work) {
  Monitor monitor;
  monitor.name = atom_name(connection, info.name);
  monitor.position = {info.x, info.y};
  monitor.size = {info.width, info.height};
  // The whole monitor is the work area unless a non-empty part of it is found below.
  monitor.work_area_position = monitor.position;
  monitor.work_area_size = monitor.size;
  if (const QScreen* screen = screen_showing(monitor.position, monitor.size)) {
    const double scale = screen->devicePixelRatio();
    monitor.scale_factor = scale;
    if (x11_work) {
      // The window manager's area spans all monitors, so it is cut to this one: 3840x1040 at (0,
      // 0) leaves a 1920x1080 monitor at (1920, 0) a work area of 1920x1040 at (1920, 0).
      const QRect inside = QRect(info.x, info.y, info.width, info.height).intersected(*x11_work);
      if (!inside.isEmpty()) {
        monitor.work_area_position = {inside.x(), inside.y()};
        monitor.work_area_size = {static_cast<std::uint32_t>(inside.width()),
                                  static_cast<std::uint32_t>(inside.height())};
      }
      return monitor;
    }
    const QRect work = screen->availableGeometry();
    // Qt's work area is logical, so the monitor is scaled down, cut and scaled up again. At scale
    // 2, 3840x2160 becomes 1920x1080; a 30-pixel logical bar on top leaves 1920x1050 at (0, 30),
    // which is 3840x2100 at (0, 60).
    const QRect whole(static_cast<int>(std::lround(info.x / scale)),
                      static_cast<int>(std::lround(info.y / scale)),
                      static_cast<int>(std::lround(info.width / scale)),
                      static_cast<int>(std::lround(info.height / scale)));
    const QRect inside = whole.intersected(work);
    if (!inside.isEmpty()) {
      monitor.work_area_position = physical(inside.topLeft(), scale);
      monitor.work_area_size = physical(inside.size(), scale);
    }
  }
  return monitor;
}

struct RandrMonitors {
  std::vector<Monitor> monitors;
  // Index into `monitors`; empty when the server marks none as primary.
  std::optional<std::size_t> primary;
};

// The X server's monitors in its own order. Qt 6.4 makes one screen per RandR output, so a
// screen split into monitors (as a wide virtual screen or a tiled display is) would read as
// one; the capture sources count monitors the same way, so display indices agree.
std::optional<RandrMonitors> randr_monitors() {
  xcb_connection_t* connection = x11_connection();
  if (!connection) return std::nullopt;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
  if (!screens.rem) return std::nullopt;
  XcbReply<xcb_randr_get_monitors_reply_t> reply(
      xcb_randr_get_monitors_reply(
          connection, xcb_randr_get_monitors(connection, screens.data->root, 1), nullptr),
      &std::free);
  // An empty list counts as no answer, so a returned `monitors` has at least one entry, which
  // `primary_monitor_now` relies on.
  if (!reply || reply->nMonitors == 0) return std::nullopt;
  RandrMonitors found;
  const auto work = x11_work_area(connection, screens.data->root);
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
       xcb_randr_monitor_info_next(&it)) {
    // Taken before the push, the size is the index this monitor is about to get. The first one
    // marked primary wins.
    if (it.data->primary && !found.primary) found.primary = found.monitors.size();
    found.monitors.push_back(monitor_from_randr(connection, *it.data, work));
  }
  return found;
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
  if (auto randr = randr_monitors()) return std::move(randr->monitors);
  std::vector<Monitor> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) monitors.push_back(monitor_of(*screen));
  return monitors;
}

std::optional<Monitor> primary_monitor_now() {
  // With none marked primary, the first monitor stands in.
  if (auto randr = randr_monitors()) return randr->monitors[randr->primary.value_or(0)];
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return monitor_of(*screen);
}

std::optional<Monitor> monitor_at(PhysicalPosition point) {
  for (auto& monitor : all_monitors()) {
    // The right and bottom edges are excluded: with two monitors 1920 wide side by side, x = 1920
    // belongs to the second. The signed 64-bit sizes keep the sums signed, so points left of or
    // above the origin compare correctly. Where monitors overlap, the first in the list is
    // returned.
    if (point.x >= monitor.position.x && point.y >= monitor.position.y &&
        point.x < monitor.position.x + static_cast<std::int64_t>(monitor.size.width) &&
        point.y < monitor.position.y + static_cast<std::int64_t>(monitor.size.height)) {
      return monitor;
    }
  }
  return std::nullopt;
}

std::optional<PhysicalPosition> cursor_position_now() {
  const QPoint logical = QCursor::pos();
  const QScreen* screen = QGuiApplication::screenAt(logical);
  // A position that lies on no screen is scaled as if on the primary one; without any screen there
  // is no answer.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  return physical(logical, screen->devicePixelRatio());
}

}  // namespace platform::qt
