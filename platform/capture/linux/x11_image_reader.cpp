#include "platform/capture/linux/x11_image_reader.h"

#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform::x11 {

ImageReader::ImageReader(const Connection& x) : x_(x) {
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(x_.link, &xcb_shm_id);
  shared_ = shm && shm->present;
}

ImageReader::~ImageReader() {
  release();
}

Result<FramePixels> ImageReader::read(xcb_drawable_t drawable, std::int16_t left, std::int16_t top,
                                      std::uint16_t width, std::uint16_t height) {
  if (shared_) {
    const std::size_t bytes = std::size_t{width} * height * 4;
    if (bytes <= capacity_ || grow(bytes)) return read_shared(drawable, left, top, width, height);
    // The server cannot attach our memory (a remote display): read through the connection.
    shared_ = false;
  }
  return read_plain(drawable, left, top, width, height);
}

Result<FramePixels> ImageReader::read_shared(xcb_drawable_t drawable, std::int16_t left,
                                             std::int16_t top, std::uint16_t width,
                                             std::uint16_t height) {
  auto reply =
      own(xcb_shm_get_image_reply(x_.link,
                                  xcb_shm_get_image(x_.link, drawable, left, top, width, height,
                                                    ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
                                  nullptr));
  if (!reply) return error("The frame could not be read");
  pixels_ = static_cast<std::uint8_t*>(memory_);
  return FramePixels{pixels_, std::size_t{width} * height * 4, std::size_t{width} * 4,
                     PixelOrder::Bgrx};
}

Result<FramePixels> ImageReader::read_plain(xcb_drawable_t drawable, std::int16_t left,
                                            std::int16_t top, std::uint16_t width,
                                            std::uint16_t height) {
  plain_ = own(xcb_get_image_reply(
      x_.link,
      xcb_get_image(x_.link, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, left, top, width, height, ~0u),
      nullptr));
  const std::size_t bytes = std::size_t{width} * height * 4;
  if (!plain_ || static_cast<std::size_t>(xcb_get_image_data_length(plain_.get())) < bytes) {
    pixels_ = nullptr;
    return error("The frame could not be read");
  }
  pixels_ = xcb_get_image_data(plain_.get());
  return FramePixels{pixels_, bytes, std::size_t{width} * 4, PixelOrder::Bgrx};
}

bool ImageReader::grow(std::size_t bytes) {
  release();
  id_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id_ < 0) return false;
  memory_ = shmat(id_, nullptr, 0);
  // Marked for removal at once: it goes when both sides have detached, even after a crash.
  shmctl(id_, IPC_RMID, nullptr);
  if (memory_ == reinterpret_cast<void*>(-1)) {
    memory_ = nullptr;
    return false;
  }
  segment_ = xcb_generate_id(x_.link);
  auto failure = own(xcb_request_check(
      x_.link, xcb_shm_attach_checked(x_.link, segment_, static_cast<std::uint32_t>(id_), 0)));
  if (failure) {
    shmdt(memory_);
    memory_ = nullptr;
    return false;
  }
  capacity_ = bytes;
  return true;
}

void ImageReader::release() {
  if (!memory_) return;
  xcb_shm_detach(x_.link, segment_);
  xcb_flush(x_.link);
  shmdt(memory_);
  memory_ = nullptr;
  capacity_ = 0;
}

}  // namespace platform::x11
