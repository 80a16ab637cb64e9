// Monitors as the shell reports them: physical pixels, whatever Qt's scaling. On X11 they are
// the server's RandR monitors; elsewhere Qt's screens.
#pragma once

#include <optional>
#include <vector>

#include <QPoint>
#include <QScreen>

#include "platform/webview/window_options.h"

namespace platform::qt {

Monitor monitor_of(const QScreen& screen);
std::vector<Monitor> all_monitors();
std::optional<Monitor> primary_monitor_now();
// The monitor that holds `point` (physical pixels), if any.
std::optional<Monitor> monitor_at(PhysicalPosition point);
std::optional<PhysicalPosition> cursor_position_now();

}  // namespace platform::qt
