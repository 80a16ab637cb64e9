// A desktop picture that pans across a 1920 x 1080 area of the screen at 30 pictures a second,
// until the program is ended: the changing content of the screen-sharing cost benchmark. The
// picture is drawn once into a pixmap twice as wide, and each step copies another part of it,
// so that the drawing itself costs the X server little.
//   moving_picture [left top]
#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

constexpr std::uint16_t kWidth = 1920;
constexpr std::uint16_t kHeight = 1080;
constexpr std::uint16_t kPictureWidth = 2 * kWidth;
constexpr auto kStep = std::chrono::microseconds(33'333);
constexpr int kPanPerStep = 6;

// Smooth colour fields with sharper detail in places, as a photograph or a busy desktop has.
std::uint32_t picture_pixel(int x, int y) {
  const double fx = x;
  const double fy = y;
  int r = static_cast<int>(128 + 120 * std::sin(fx / 97.0 + fy / 53.0));
  int g = static_cast<int>(128 + 120 * std::sin(fx / 41.0 - fy / 71.0));
  int b = static_cast<int>(128 + 120 * std::cos((fx + fy) / 160.0));
  if (((x / 96) + (y / 96)) % 5 == 0) {
    const int detail = ((x * 7919) ^ (y * 104729)) & 63;
    r = (r + detail) & 0xFF;
    g = (g + 2 * detail) & 0xFF;
  }
  return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

}  // namespace

int main(int argc, char** argv) {
  const auto left = static_cast<std::int16_t>(argc > 2 ? std::atoi(argv[1]) : 0);
  const auto top = static_cast<std::int16_t>(argc > 2 ? std::atoi(argv[2]) : 0);
  xcb_connection_t* link = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(link)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(link)).data;

  const xcb_window_t window = xcb_generate_id(link);
  const std::uint32_t values[] = {0, 1};
  xcb_create_window(link, XCB_COPY_FROM_PARENT, window, screen->root, left, top, kWidth, kHeight, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
  const xcb_pixmap_t picture = xcb_generate_id(link);
  xcb_create_pixmap(link, screen->root_depth, picture, window, kPictureWidth, kHeight);
  const xcb_gcontext_t gc = xcb_generate_id(link);
  xcb_create_gc(link, gc, window, 0, nullptr);

  // The picture goes up in bands that fit a request.
  constexpr std::uint16_t kBand = 64;
  std::vector<std::uint32_t> band(std::size_t{kPictureWidth} * kBand);
  for (std::uint16_t y0 = 0; y0 < kHeight; y0 += kBand) {
    const auto rows = static_cast<std::uint16_t>(std::min<int>(kBand, kHeight - y0));
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        // The right half repeats the left, so that the pan wraps round without a seam.
        band[std::size_t(y) * kPictureWidth + x] = picture_pixel(x % kWidth, y0 + y);
      }
    }
    xcb_put_image(link, XCB_IMAGE_FORMAT_Z_PIXMAP, picture, gc, kPictureWidth, rows, 0,
                  static_cast<std::int16_t>(y0), 0, screen->root_depth,
                  static_cast<std::uint32_t>(std::size_t{kPictureWidth} * rows * 4),
                  reinterpret_cast<const std::uint8_t*>(band.data()));
    std::free(xcb_get_input_focus_reply(link, xcb_get_input_focus(link), nullptr));
  }
  xcb_map_window(link, window);
  xcb_flush(link);

  auto next = std::chrono::steady_clock::now();
  for (int step = 0; !xcb_connection_has_error(link); ++step) {
    const auto offset = static_cast<std::int16_t>((step * kPanPerStep) % kWidth);
    xcb_copy_area(link, picture, window, gc, offset, 0, 0, 0, kWidth, kHeight);
    std::free(xcb_get_input_focus_reply(link, xcb_get_input_focus(link), nullptr));
    next += kStep;
    std::this_thread::sleep_until(next);
  }
  return 0;
}
