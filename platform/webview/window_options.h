// What a window is made from, and what the shell reports about monitors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/image/rgba_image.h"

namespace platform {

struct LogicalSize {
  double width = 0;
  double height = 0;
};

struct PhysicalPosition {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const PhysicalPosition&, const PhysicalPosition&) = default;
};

struct PhysicalSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const PhysicalSize&, const PhysicalSize&) = default;
};

struct Color {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

enum class Theme { Light, Dark };

struct WindowOptions {
  std::string label;
  // A path under the application's origin ("index.html?annotations=1") or an absolute URL.
  std::string url = "index.html";
  std::string title;
  std::optional<LogicalSize> inner_size;
  std::optional<LogicalSize> min_inner_size;
  std::optional<PhysicalPosition> position;
  std::optional<PhysicalSize> physical_size;
  bool center = false;
  bool decorations = true;
  bool resizable = true;
  bool maximizable = true;
  bool visible = true;
  bool focus = true;  // take the input focus when shown
  bool focusable = true;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool shadow = true;
  // On X11 a transparent window is on screen only while a compositing manager runs: without
  // one, its transparent pixels would be drawn opaque.
  bool transparent = false;
  bool content_protected = false;
  bool ignore_cursor_events = false;  // click-through
  bool drag_drop_enabled = true;      // false leaves file drops to the page
  std::optional<Color> background_color;
  std::optional<Theme> theme;
  bool incognito = false;  // private (off-the-record) browser storage
  std::string additional_browser_args;
};

struct Monitor {
  std::string name;
  PhysicalPosition position;
  PhysicalSize size;
  PhysicalPosition work_area_position;
  PhysicalSize work_area_size;
  double scale_factor = 1.0;
};

// An icon is a decoded image.
using Icon = RgbaImage;

}  // namespace platform
