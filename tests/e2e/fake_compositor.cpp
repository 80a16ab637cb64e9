// Stands in for a compositing manager in end-to-end tests: owns _NET_WM_CM_S<screen> on the
// display of DISPLAY, says "owned" on stdout, and keeps the selection until it is ended (the X
// server then drops the ownership with the connection). It composites nothing.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

int main() {
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "fake_compositor: no X display\n");
    return 1;
  }
  auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&roots);
  const xcb_window_t window = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, roots.data->root, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const std::string name = "_NET_WM_CM_S" + std::to_string(screen_number);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
          nullptr),
      &std::free);
  if (!atom) return 1;
  xcb_set_selection_owner(connection, window, atom->atom, XCB_CURRENT_TIME);
  std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                    nullptr),
      &std::free);
  if (!owner || owner->owner != window) {
    std::fprintf(stderr, "fake_compositor: %s is taken\n", name.c_str());
    return 1;
  }
  std::printf("owned\n");
  std::fflush(stdout);
  // Until stdin closes or a signal ends the process.
  char byte;
  while (read(0, &byte, 1) > 0) {
  }
  xcb_disconnect(connection);
  return 0;
}
