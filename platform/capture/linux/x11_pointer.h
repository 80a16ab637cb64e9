// The pointer in a frame. The server leaves its cursor out of every image it returns, so the
// capture draws it back: the XFixes cursor image, at the pointer's position less the hotspot,
// blended over the pixels before the frame is scaled, so it scales with the frame.
#pragma once

#include <xcb/xfixes.h>

#include <cstdint>

#include "platform/capture/linux/x11_connection.h"

namespace platform::x11 {

// Where the pointer is and which image it shows; a frame whose pixels did not change still
// changes when this does.
struct PointerState {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t serial = 0;
  friend bool operator==(const PointerState&, const PointerState&) = default;
};

class PointerPainter {
 public:
  explicit PointerPainter(const Connection& x);

  // Follows the cursor's image changes.
  void take(const xcb_generic_event_t& event);
  // True when the pointer shows the same image at the same place as at the last draw.
  bool still();

  // Asks for the cursor image; `draw` collects the answer, so its round trip overlaps the
  // pixel read made in between.
  void ask();
  // Draws the pointer on `pixels` (rows of width x 4 bytes, BGRX) that show the root area at
  // (`left`, `top`). Nothing is drawn when XFixes is missing or the pointer lies elsewhere.
  void draw(std::uint8_t* pixels, std::int32_t left, std::int32_t top, std::uint32_t width,
            std::uint32_t height);
  // The state at the last answer; nothing before the first or without XFixes.
  std::optional<PointerState> last() const { return last_; }

 private:
  const Connection& x_;
  bool available_ = false;
  bool asked_ = false;
  bool image_changed_ = true;
  std::uint8_t first_event_ = 0;
  xcb_xfixes_get_cursor_image_cookie_t cookie_{};
  std::optional<PointerState> last_;
};

// Blends a premultiplied ARGB cursor image of `image_width` x `image_height` whose top-left
// corner lies at (`at_x`, `at_y`) of the BGRX pixels, clipped to them.
void blend_cursor(std::uint8_t* pixels, std::uint32_t width, std::uint32_t height,
                  const std::uint32_t* image, std::uint32_t image_width, std::uint32_t image_height,
                  std::int32_t at_x, std::int32_t at_y);

}  // namespace platform::x11
