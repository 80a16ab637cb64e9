/*
 * Decodes in two libpng steps: the header gives the size, then the pixels are converted to RGBA.
 */
#include "platform/image/png.h"

#include <png.h>

#include <cstring>

namespace platform {

std::optional<RgbaImage> decode_png(std::string_view bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  RgbaImage icon;
  icon.width = image.width;
  icon.height = image.height;
  // The size depends on the format set above: 16 x 16 RGBA pixels take 1024 bytes.
  icon.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, icon.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return icon;
}

}  // namespace platform
