/*
 * Follows the server's cursor and blends it into frames already read. Cursor events mark the image
 * as changed, `ask` sends the request for it, and `draw` collects the reply, records position and
 * serial in `last_`, and blends. `still` compares the pointer with that record, so it returns true
 * only after a draw, or when XFixes can't be used.
 */
#include "platform/capture/linux/x11_pointer.h"

#include <algorithm>

namespace platform::x11 {

PointerPainter::PointerPainter(const Connection& x) : x_(x) {
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(x_.link, &xcb_xfixes_id);
  if (!xfixes || !xfixes->present) return;
  // A client must say which version it speaks before its first XFixes request.
  auto version = own(xcb_xfixes_query_version_reply(
      x_.link,
      xcb_xfixes_query_version(x_.link, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
      nullptr));
  available_ = version && version->major_version >= 2;
  if (!available_) return;
  first_event_ = xfixes->first_event;
  xcb_xfixes_select_cursor_input(x_.link, x_.root, XCB_XFIXES_CURSOR_NOTIFY_MASK_DISPLAY_CURSOR);
}

void PointerPainter::take(const xcb_generic_event_t& event) {
  // The mask drops the top bit, which marks events sent by another client.
  if (available_ && (event.response_type & 0x7F) == first_event_ + XCB_XFIXES_CURSOR_NOTIFY) {
    image_changed_ = true;
  }
}

bool PointerPainter::still() {
  if (!available_) return true;
  // A known image change answers without a round trip; below, a failed position query counts as
  // movement.
  if (!last_ || image_changed_) return false;
  auto where = own(xcb_query_pointer_reply(x_.link, xcb_query_pointer(x_.link, x_.root), nullptr));
  return where && where->root_x == last_->x && where->root_y == last_->y;
}

void PointerPainter::ask() {
  if (!available_ || asked_) return;
  cookie_ = xcb_xfixes_get_cursor_image(x_.link);
  asked_ = true;
  // Cleared on asking, not on the answer: a change event taken before `draw` sets it again, and
  // the next `still` returns false.
  image_changed_ = false;
}

void PointerPainter::draw(std::uint8_t* pixels, std::int32_t left, std::int32_t top,
                          std::uint32_t width, std::uint32_t height) {
  if (!asked_) ask();
  if (!asked_) return;
  asked_ = false;
  auto cursor = own(xcb_xfixes_get_cursor_image_reply(x_.link, cookie_, nullptr));
  if (!cursor) return;
  last_ = PointerState{cursor->x, cursor->y, cursor->cursor_serial};
  // Null pixels skip only the drawing; the reply is already collected and `last_` updated.
  if (!pixels) return;
  const std::int32_t at_x = cursor->x - cursor->xhot - left;
  const std::int32_t at_y = cursor->y - cursor->yhot - top;
  blend_cursor(pixels, width, height, xcb_xfixes_get_cursor_image_cursor_image(cursor.get()),
               cursor->width, cursor->height, at_x, at_y);
}

void blend_cursor(std::uint8_t* pixels, std::uint32_t width, std::uint32_t height,
                  const std::uint32_t* image, std::uint32_t image_width, std::uint32_t image_height,
                  std::int32_t at_x, std::int32_t at_y) {
  // Clips to the frame. With `at_x` -5 and a 24-wide image, x runs from 0 to 18 and reads source
  // columns 5 to 23; an image wholly outside gives an empty range.
  const std::int64_t first_x = std::max<std::int64_t>(0, at_x);
  const std::int64_t first_y = std::max<std::int64_t>(0, at_y);
  const std::int64_t end_x = std::min<std::int64_t>(width, std::int64_t{at_x} + image_width);
  const std::int64_t end_y = std::min<std::int64_t>(height, std::int64_t{at_y} + image_height);
  for (std::int64_t y = first_y; y < end_y; ++y) {
    const std::uint32_t* source = image + (y - at_y) * image_width;
    std::uint8_t* row = pixels + static_cast<std::size_t>(y) * width * 4;
    for (std::int64_t x = first_x; x < end_x; ++x) {
      const std::uint32_t argb = source[x - at_x];
      const std::uint32_t alpha = argb >> 24;
      if (alpha == 0) continue;
      std::uint8_t* pixel = row + x * 4;
      // Premultiplied: the image's colour plus what shows through it.
      for (int channel = 0; channel < 3; ++channel) {
        const std::uint32_t over = (argb >> (8 * channel)) & 0xFF;
        const std::uint32_t under = pixel[channel];
        // Adding 127 rounds to nearest: over 64, alpha 128 and under 200 give 64 + 25527 / 255 =
        // 164. The cap stops a colour larger than its alpha from wrapping round.
        pixel[channel] = static_cast<std::uint8_t>(
            std::min<std::uint32_t>(255, over + (under * (255 - alpha) + 127) / 255));
      }
    }
  }
}

}  // namespace platform::x11
