#pragma once

#include <optional>
#include <string_view>

#include "platform/image/rgba_image.h"

namespace platform {

// Decodes a PNG file into an RGBA image; nothing when the bytes are not a readable PNG.
std::optional<RgbaImage> decode_png(std::string_view bytes);

}  // namespace platform
