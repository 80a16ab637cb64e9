// Reads an area of a drawable into memory the capture may draw on: through one attached MIT-SHM
// segment when the server offers it to this client, else with a plain GetImage. A remote display
// has the extension but cannot share memory with us; its first failed attach turns the reader
// to GetImage for good.
#pragma once

#include <xcb/shm.h>

#include <cstdint>
#include <vector>

#include "platform/base/result.h"
#include "platform/capture/linux/x11_connection.h"
#include "platform/capture/screen_capture.h"

namespace platform::x11 {

class ImageReader {
 public:
  explicit ImageReader(const Connection& x);
  ~ImageReader();
  ImageReader(const ImageReader&) = delete;
  ImageReader& operator=(const ImageReader&) = delete;

  // Reads `drawable`'s area; the pixels are rows of width x 4 bytes, valid and writable until
  // the next read.
  Result<FramePixels> read(xcb_drawable_t drawable, std::int16_t left, std::int16_t top,
                           std::uint16_t width, std::uint16_t height);

  // The pixels of the last read, to draw on.
  std::uint8_t* bytes() { return pixels_; }
  bool shared_memory() const { return shared_; }

 private:
  bool grow(std::size_t bytes);
  void release();
  Result<FramePixels> read_shared(xcb_drawable_t drawable, std::int16_t left, std::int16_t top,
                                  std::uint16_t width, std::uint16_t height);
  Result<FramePixels> read_plain(xcb_drawable_t drawable, std::int16_t left, std::int16_t top,
                                 std::uint16_t width, std::uint16_t height);

  const Connection& x_;
  bool shared_ = false;
  int id_ = -1;
  void* memory_ = nullptr;
  std::size_t capacity_ = 0;
  xcb_shm_seg_t segment_ = 0;
  std::vector<std::uint8_t> plain_;
  std::uint8_t* pixels_ = nullptr;
};

}  // namespace platform::x11
