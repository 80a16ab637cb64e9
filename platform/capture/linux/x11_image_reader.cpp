/*
 * Fetches a rectangle of a drawable as rows of 4-byte pixels. A read tries the shared segment
 * first, enlarging it when the frame doesn't fit; if that fails, this and later reads go through
 * the connection. Both paths leave `pixels_` at the buffer they filled, and the next read reuses
 * or replaces that buffer.
 */
#include "platform/capture/linux/x11_image_reader.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

namespace platform::x11 {
namespace {

// The size of each answer when pixels come through the connection.
constexpr std::size_t kPlainBandBytes = 256 * 1024;

}  // namespace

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
    // The segment is kept between reads and replaced only by a larger one: after a 1920x1080 frame
    // (8294400 bytes), an 800x600 one (1920000 bytes) reuses it.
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
  // In bands of rows, all asked for before the first answer is read: one round trip, and no
  // answer of many megabytes for the connection to take in at once.
  const std::size_t row = std::size_t{width} * 4;
  // Width and height must be at least 1. For 1920x1080 a row is 7680 bytes, so a band holds 262144
  // / 7680 = 34 rows; 32 requests go out, the last for 26 rows.
  const auto band =
      static_cast<std::uint16_t>(std::clamp<std::size_t>(kPlainBandBytes / row, 1, height));
  std::vector<xcb_get_image_cookie_t> cookies;
  for (std::uint32_t y = 0; y < height; y += band) {
    const auto rows = static_cast<std::uint16_t>(std::min<std::uint32_t>(band, height - y));
    cookies.push_back(xcb_get_image(x_.link, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, left,
                                    static_cast<std::int16_t>(top + y), width, rows, ~0u));
  }
  plain_.resize(row * height);
  bool complete = true;
  std::uint32_t y = 0;
  for (const auto& cookie : cookies) {
    const auto rows = static_cast<std::uint16_t>(std::min<std::uint32_t>(band, height - y));
    auto reply = own(xcb_get_image_reply(x_.link, cookie, nullptr));
    // A short answer counts as a failure, since the copy would run past its end. The loop still
    // goes on, so that the reply to each cookie is collected.
    if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < row * rows) {
      complete = false;
    } else {
      std::memcpy(plain_.data() + row * y, xcb_get_image_data(reply.get()), row * rows);
    }
    y += rows;
  }
  if (!complete) {
    pixels_ = nullptr;
    return error("The frame could not be read");
  }
  pixels_ = plain_.data();
  return FramePixels{pixels_, plain_.size(), row, PixelOrder::Bgrx};
}

bool ImageReader::grow(std::size_t bytes) {
  release();
  id_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id_ < 0) return false;
  // Attached before the removal mark: our attachment keeps the segment alive, and Linux lets the
  // server still attach it by id.
  memory_ = shmat(id_, nullptr, 0);
  // Marked for removal at once: it goes when both sides have detached, even after a crash.
  shmctl(id_, IPC_RMID, nullptr);
  if (memory_ == reinterpret_cast<void*>(-1)) {
    memory_ = nullptr;
    return false;
  }
  segment_ = xcb_generate_id(x_.link);
  // The checked request waits for the server's verdict, so a refusal is known before any image is
  // asked for.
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
  // `memory_` is set only while both sides are attached; `grow` clears it when it fails, so a
  // refused segment is never detached here.
  if (!memory_) return;
  xcb_shm_detach(x_.link, segment_);
  // Without the flush the detach could wait in the output buffer while the server holds on to the
  // old memory.
  xcb_flush(x_.link);
  shmdt(memory_);
  memory_ = nullptr;
  capacity_ = 0;
}

}  // namespace platform::x11
