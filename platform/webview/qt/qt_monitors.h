// Screens as the shell reports them: physical pixels, whatever Qt's scaling.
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
std::optional<PhysicalPosition> cursor_position_now();

}  // namespace platform::qt
