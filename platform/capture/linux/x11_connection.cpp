/*
 * Turns XCB requests into plain values: each read sends its request, waits for the reply and drops
 * any error, so a window that has just vanished reads like one that has nothing to tell. Replies
 * are freed on return, and results are copied out of them first. The free functions combine these
 * reads to find a client window, a title, a top-level ancestor and a window type.
 */
#include "platform/capture/linux/x11_connection.h"

#include <algorithm>
#include <cstring>

#include "platform/base/utf8.h"

namespace platform::x11 {

Connection::Connection() {
  int screen_number = 0;
  // xcb_connect returns a connection object even when it fails, and that too must be disconnected.
  // `root` then stays 0 and `ok` is false.
  link = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(link)) return;
  auto screens = xcb_setup_roots_iterator(xcb_get_setup(link));
  for (int i = 0; i < screen_number && screens.rem; ++i) xcb_screen_next(&screens);
  if (screens.rem) root = screens.data->root;
}

Connection::~Connection() {
  if (link) xcb_disconnect(link);
}

xcb_atom_t Connection::atom(const char* name) const {
  if (auto known = atoms_.find(std::string_view(name)); known != atoms_.end()) return known->second;
  // The 1 asks for existing atoms only, so a lookup does not create the name on the server.
  auto reply = own(xcb_intern_atom_reply(
      link, xcb_intern_atom(link, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  // An atom nobody has made yet may still be made later: only existing ones are kept.
  if (value != XCB_ATOM_NONE) atoms_.emplace(name, value);
  return value;
}

std::optional<std::string> Connection::property(xcb_window_t window, xcb_atom_t name,
                                                xcb_atom_t type) const {
  if (name == XCB_ATOM_NONE) return std::nullopt;
  // The length counts 4-byte units: 1 << 16 of them is 262,144 bytes, and a longer value is cut
  // there.
  auto reply = own(xcb_get_property_reply(
      link, xcb_get_property(link, 0, window, name, type, 0, 1 << 16), nullptr));
  if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
  // A property of another type answers with its type and no value: it is not there as asked.
  if (type != XCB_ATOM_ANY && reply->type != type) return std::nullopt;
  const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
  return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::vector<std::uint32_t> Connection::property_words(xcb_window_t window, xcb_atom_t name,
                                                      xcb_atom_t type) const {
  std::vector<std::uint32_t> words;
  if (auto bytes = property(window, name, type); bytes && bytes->size() >= 4) {
    // Whole words only: 10 bytes give two words and the last two bytes are dropped.
    words.resize(bytes->size() / 4);
    std::memcpy(words.data(), bytes->data(), words.size() * 4);
  }
  return words;
}

std::vector<xcb_window_t> Connection::children(xcb_window_t window) const {
  auto reply = own(xcb_query_tree_reply(link, xcb_query_tree(link, window), nullptr));
  if (!reply) return {};
  const xcb_window_t* first = xcb_query_tree_children(reply.get());
  return {first, first + xcb_query_tree_children_length(reply.get())};
}

std::optional<xcb_window_t> Connection::parent(xcb_window_t window) const {
  auto reply = own(xcb_query_tree_reply(link, xcb_query_tree(link, window), nullptr));
  if (!reply) return std::nullopt;
  return reply->parent;
}

xcb_window_t client_window(const Connection& x, xcb_window_t window, xcb_atom_t wm_state) {
  if (x.property(window, wm_state, XCB_ATOM_ANY)) return window;
  // Only direct children are searched. If none has the property, the window itself is the answer,
  // so callers get a window in every case.
  for (auto child : x.children(window)) {
    if (x.property(child, wm_state, XCB_ATOM_ANY)) return child;
  }
  return window;
}

std::optional<std::string> read_title(const Connection& x, xcb_window_t window) {
  if (auto name = x.property(window, x.atom("_NET_WM_NAME"), x.atom("UTF8_STRING"))) {
    // An invalid `_NET_WM_NAME` ends the search: `WM_NAME` is not tried in its place.
    if (!is_valid_utf8(*name)) return std::nullopt;
    return name;
  }
  auto legacy = x.property(window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
  if (!legacy) return std::string();
  // Bytes that are valid UTF-8 are taken as they are, whatever type the property declares.
  if (is_valid_utf8(*legacy)) return legacy;
  // WM_NAME of type STRING is Latin-1.
  std::string text;
  for (unsigned char c : *legacy) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else {
      // Two bytes carry the upper 2 and lower 6 bits: 0xE9 becomes 0xC3 0xA9.
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

std::optional<xcb_window_t> top_level_ancestor(const Connection& x, xcb_window_t window) {
  // Each level costs a round trip, and the bound ends the walk even if windows are being
  // reparented meanwhile. The root itself has no parent and gives nothing.
  for (int depth = 0; depth < 16; ++depth) {
    auto up = x.parent(window);
    if (!up || *up == XCB_WINDOW_NONE) return std::nullopt;
    if (*up == x.root) return window;
    window = *up;
  }
  return std::nullopt;
}

WindowTypeAtoms::WindowTypeAtoms(const Connection& x)
    : normal(x.atom("_NET_WM_WINDOW_TYPE_NORMAL")), dialog(x.atom("_NET_WM_WINDOW_TYPE_DIALOG")) {
  for (const char* name :
       {"_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_DOCK", "_NET_WM_WINDOW_TYPE_TOOLBAR",
        "_NET_WM_WINDOW_TYPE_MENU", "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_SPLASH",
        "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU",
        "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_NOTIFICATION",
        "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_DND"}) {
    const xcb_atom_t atom = x.atom(name);
    // A name unknown to the server is left out. The atoms are read once, so a type first named
    // later is missed until a new set is built.
    if (atom != XCB_ATOM_NONE) others.push_back(atom);
  }
}

WindowType first_known_type(const std::vector<std::uint32_t>& listed,
                            const WindowTypeAtoms& known) {
  for (const std::uint32_t type : listed) {
    // `normal` and `dialog` are NONE when the server lacks them, so a zero entry would otherwise
    // match. With a toolkit's own type first and the normal type second, the loop passes the first
    // and returns Normal.
    if (type == XCB_ATOM_NONE) continue;
    if (type == known.normal) return WindowType::Normal;
    if (type == known.dialog) return WindowType::Dialog;
    if (std::find(known.others.begin(), known.others.end(), type) != known.others.end()) {
      return WindowType::Other;
    }
  }
  return WindowType::Unknown;
}

}  // namespace platform::x11
