// Stands in for a desktop background setter in end-to-end tests: draws a picture of blocks on the
// display of DISPLAY, makes it the root's background and publishes it as setters do
// (`_XROOTPMAP_ID` and `ESETROOT_PMAP_ID`), says "published" on stdout, and keeps the picture
// until stdin closes; it then takes the names back and gives the root its default background.
//   background_setter <block width> <block height> <colour> <colour>   (colours as 0xRRGGBB)
// Block (i, j) from the root's corner has the first colour when i + j is even.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  auto* reply = xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: background_setter <width> <height> <colour> <colour>\n");
    return 2;
  }
  const int block_width = std::atoi(argv[1]);
  const int block_height = std::atoi(argv[2]);
  const std::uint32_t colours[] = {static_cast<std::uint32_t>(std::stoul(argv[3], nullptr, 0)),
                                   static_cast<std::uint32_t>(std::stoul(argv[4], nullptr, 0))};
  if (block_width <= 0 || block_height <= 0) return 2;
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "background_setter: no X display\n");
    return 1;
  }
  auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&roots);
  const xcb_screen_t& screen = *roots.data;

  const xcb_pixmap_t picture = xcb_generate_id(connection);
  xcb_create_pixmap(connection, screen.root_depth, picture, screen.root, screen.width_in_pixels,
                    screen.height_in_pixels);
  const xcb_gcontext_t gc = xcb_generate_id(connection);
  xcb_create_gc(connection, gc, picture, 0, nullptr);
  for (int y = 0, j = 0; y < screen.height_in_pixels; y += block_height, ++j) {
    for (int x = 0, i = 0; x < screen.width_in_pixels; x += block_width, ++i) {
      xcb_change_gc(connection, gc, XCB_GC_FOREGROUND, &colours[(i + j) % 2]);
      const xcb_rectangle_t block{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                  static_cast<std::uint16_t>(block_width),
                                  static_cast<std::uint16_t>(block_height)};
      xcb_poly_fill_rectangle(connection, picture, gc, 1, &block);
    }
  }
  xcb_free_gc(connection, gc);
  const xcb_atom_t names[] = {atom(connection, "_XROOTPMAP_ID"),
                              atom(connection, "ESETROOT_PMAP_ID")};
  xcb_change_window_attributes(connection, screen.root, XCB_CW_BACK_PIXMAP, &picture);
  for (xcb_atom_t name : names) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screen.root, name, XCB_ATOM_PIXMAP, 32,
                        1, &picture);
  }
  xcb_clear_area(connection, 0, screen.root, 0, 0, 0, 0);
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  std::printf("published\n");
  std::fflush(stdout);

  // Until stdin closes or a signal ends the process.
  char byte;
  while (read(0, &byte, 1) > 0) {
  }
  for (xcb_atom_t name : names) xcb_delete_property(connection, screen.root, name);
  const std::uint32_t standard = XCB_BACK_PIXMAP_NONE;  // the root's default background
  xcb_change_window_attributes(connection, screen.root, XCB_CW_BACK_PIXMAP, &standard);
  xcb_clear_area(connection, 0, screen.root, 0, 0, 0, 0);
  xcb_disconnect(connection);
  return 0;
}
