// One connection to the X server, with the few reads that the capture back end makes of it:
// atoms, properties, the window tree, titles and the window type.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::x11 {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T>
Reply<T> own(T* reply) {
  return Reply<T>(reply, &std::free);
}

class Connection {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool ok() const { return link && !xcb_connection_has_error(link) && root != 0; }

  // An atom that exists on the server (NONE otherwise); each name is asked for once.
  xcb_atom_t atom(const char* name) const;
  // A property's raw bytes, or nothing when the window has none of type `type` (or of any type,
  // for XCB_ATOM_ANY).
  std::optional<std::string> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const;
  std::vector<std::uint32_t> property_words(xcb_window_t window, xcb_atom_t name,
                                            xcb_atom_t type) const;
  // The children of `window`, bottom of the stacking order first.
  std::vector<xcb_window_t> children(xcb_window_t window) const;
  std::optional<xcb_window_t> parent(xcb_window_t window) const;

  xcb_connection_t* link = nullptr;
  xcb_window_t root = 0;

 private:
  mutable std::map<std::string, xcb_atom_t, std::less<>> atoms_;
};

// The window that holds a client's title: the window itself, or under a window manager the
// client inside the frame (the child with WM_STATE).
xcb_window_t client_window(const Connection& x, xcb_window_t window, xcb_atom_t wm_state);

// The title as UTF-8 (`_NET_WM_NAME`, else `WM_NAME`); empty when the window has none; nothing
// when it is not valid text.
std::optional<std::string> read_title(const Connection& x, xcb_window_t window);

// The child of the root that holds `window` (its window manager frame, or itself).
std::optional<xcb_window_t> top_level_ancestor(const Connection& x, xcb_window_t window);

// What `_NET_WM_WINDOW_TYPE` makes of a window. The property is a list in order of preference,
// and a window manager takes the first type it knows: toolkits put types of their own first
// (a frameless window may begin with `_KDE_NET_WM_WINDOW_TYPE_OVERRIDE`) and a standard type
// after them.
enum class WindowType { Unknown, Normal, Dialog, Other };

// The standard types of the list, as atoms of this connection.
struct WindowTypeAtoms {
  explicit WindowTypeAtoms(const Connection& x);
  xcb_atom_t normal = XCB_ATOM_NONE;
  xcb_atom_t dialog = XCB_ATOM_NONE;
  std::vector<xcb_atom_t> others;  // desktop, dock, toolbar, menu, utility, splash, ...
};

// The first type of `listed` that `known` holds; Unknown when none is (no property at all, or
// only types of some toolkit's own).
WindowType first_known_type(const std::vector<std::uint32_t>& listed, const WindowTypeAtoms& known);

}  // namespace platform::x11
