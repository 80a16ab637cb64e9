// A view of 32-bit pixels in memory, as a capture gives them: rows `row_pitch` bytes apart, the
// fourth byte of each pixel unused.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

enum class PixelOrder { Bgrx, Rgbx };

struct PixelView {
  const std::uint8_t* data = nullptr;
  std::size_t row_pitch = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  PixelOrder order = PixelOrder::Bgrx;
};

}  // namespace platform
