// A decoded image: RGBA pixel bytes row by row, 4 bytes a pixel. The image decoders produce it and
// the webview shell takes it as a window or tray icon.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct RgbaImage {
  std::string rgba;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

}  // namespace platform
