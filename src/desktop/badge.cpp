/*
 * Paints a filled disc into the icon's own RGBA bytes, after checking that they cover the stated
 * size.
 */
#include "src/desktop/badge.h"

#include <algorithm>
#include <cstdint>

namespace teamloft {

platform::Icon draw_badge(platform::Icon icon) {
  const std::int64_t width = icon.width;
  const std::int64_t height = icon.height;
  // The zero tests come first because the size is divided by the width. Dividing avoids a product
  // that could overflow: 4096 bytes at width 32 give 32 full rows.
  if (width == 0 || height == 0 ||
      icon.rgba.size() / 4 / width < static_cast<std::uint64_t>(height)) {
    return icon;
  }
  // The radius follows the width, also for an icon that is not square.
  const std::int64_t centre_x = 3 * width / 4;
  const std::int64_t centre_y = height / 4;
  const std::int64_t radius = width / 6;
  // Clamping keeps every index inside the pixels. A 32 by 32 icon has centre (24, 8) and radius 5:
  // rows 3 to 13, columns 19 to 29.
  const std::int64_t top = std::max<std::int64_t>(0, centre_y - radius);
  const std::int64_t bottom = std::min(height - 1, centre_y + radius);
  const std::int64_t left = std::max<std::int64_t>(0, centre_x - radius);
  const std::int64_t right = std::min(width - 1, centre_x + radius);
  for (std::int64_t y = top; y <= bottom; ++y) {
    for (std::int64_t x = left; x <= right; ++x) {
      const std::int64_t dx = x - centre_x;
      const std::int64_t dy = y - centre_y;
      if (dx * dx + dy * dy > radius * radius) continue;
      char* pixel = icon.rgba.data() + (y * width + x) * 4;
      pixel[0] = static_cast<char>(0xF5);
      pixel[1] = static_cast<char>(0xB9);
      pixel[2] = static_cast<char>(0x46);
      pixel[3] = static_cast<char>(0xFF);
    }
  }
  return icon;
}

}  // namespace teamloft
