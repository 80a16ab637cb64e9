/*
 * Reads and changes window-manager state of a widget's native window over Qt's own xcb connection.
 * Functions that act on a widget first fetch that connection and give up when there is none. A
 * state change travels either as a client message to the root window, which the window manager
 * acts on, or as a direct property write. Requests sit in xcb's buffer, so the functions that
 * change something end with a flush. Nothing is cached between calls: atoms, the window manager's
 * presence and the parent window are asked for again each time.
 */
#include "platform/webview/qt/x11_window_state.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <QGuiApplication>

namespace platform::qt {
namespace {

// An unset property and a failed request both give an empty list, so the caller can append to the
// result either way.
std::vector<xcb_atom_t> current_states(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t state) {
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024),
                             nullptr),
      &std::free);
  // An unset property still yields a reply, with type None and format 0, so testing the pointer
  // alone is not enough.
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return {};
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: 8 bytes make two atoms. They are copied because the reply is freed on
  // return.
  return std::vector<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_connection_t* x11_connection() {
  // The interface is null when Qt runs on another platform than X11.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t root_of(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The first value of a 32-bit WINDOW property of `window`, or nothing when it is not set.
std::optional<xcb_window_t> window_property(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_atom_t property) {
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
          nullptr),
      &std::free);
  // The length test covers a property that exists but is empty, where reading the first value
  // would run past the reply.
  if (!reply || reply->format != 32 || reply->type != XCB_ATOM_WINDOW ||
      xcb_get_property_value_length(reply.get()) < 4) {
    return std::nullopt;
  }
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// True when a window manager announces itself on the root window, as EWMH asks of one.
bool window_manager_running(xcb_connection_t* connection) {
  const xcb_atom_t check = intern_atom(connection, "_NET_SUPPORTING_WM_CHECK");
  return check != XCB_ATOM_NONE && window_property(connection, root_of(connection), check);
}

// Sends a _NET_WM_STATE request about `window` to the window manager.
void request_state_change(xcb_connection_t* connection, xcb_window_t window, std::uint32_t action,
                          xcb_atom_t first, xcb_atom_t second) {
  // Zeroed first, so the fields not set below do not carry stray bytes to the window manager.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = intern_atom(connection, "_NET_WM_STATE");
  message.data.data32[0] = action;  // 0 remove, 1 add
  message.data.data32[1] = first;
  // One message can change two states; callers with a single state pass XCB_ATOM_NONE here.
  message.data.data32[2] = second;
  message.data.data32[3] = 1;  // from an application
  // Window managers listen on the root window with these masks, so the event goes there and names
  // its subject in the `window` field. The caller flushes.
  xcb_send_event(connection, 0, root_of(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
}

}  // namespace

// Passing 0 makes the server create an unknown atom, so XCB_ATOM_NONE means that the request
// failed. Each call waits for the server's answer.
xcb_atom_t intern_atom(xcb_connection_t* connection, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
          nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

static void pass_input_through_parent(xcb_window_t parent, bool transparent) {
  xcb_connection_t* connection = x11_connection();
  // A window without a frame has the root as its parent, and the root's input shape must stay
  // untouched.
  if (!connection || parent == root_of(connection)) return;
  if (transparent) {
    // Zero rectangles make an empty input region, so clicks fall through; the mask of None below
    // removes that region and restores the default one.
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                         XCB_CLIP_ORDERING_UNSORTED, parent, 0, 0, 0, nullptr);
  } else {
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, parent, 0, 0, XCB_PIXMAP_NONE);
  }
  xcb_flush(connection);
}

void pass_input_through_frame(QWidget& window, bool transparent) {
  xcb_connection_t* connection = x11_connection();
  // Calling winId() on a widget without a native window would create one, so the attribute is
  // tested first.
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return;
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
      xcb_query_tree_reply(connection,
                           xcb_query_tree(connection, static_cast<xcb_window_t>(window.winId())),
                           nullptr),
      &std::free);
  if (tree) pass_input_through_parent(tree->parent, transparent);
}

bool is_map_notify(const void* event, QWidget& window) {
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  // The top bit marks events sent by another client: 147 & 0x7f is 19, the same MapNotify as a
  // plain 19.
  if ((generic->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
  const auto* mapped = static_cast<const xcb_map_notify_event_t*>(event);
  // The event's `window` field is the window that was mapped; its `event` field may name a parent
  // that was listening.
  return mapped->window == static_cast<xcb_window_t>(window.winId());
}

void keep_out_of_taskbar(QWidget& window) {
  xcb_connection_t* connection = x11_connection();
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = intern_atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skip_taskbar = intern_atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  const xcb_atom_t skip_pager = intern_atom(connection, "_NET_WM_STATE_SKIP_PAGER");
  if (state == XCB_ATOM_NONE || skip_taskbar == XCB_ATOM_NONE || skip_pager == XCB_ATOM_NONE) {
    return;
  }
  if (window.isVisible()) {
    // A mapped window's states belong to the window manager: ask it.
    request_state_change(connection, id, 1, skip_taskbar, skip_pager);
  } else {
    // Before mapping, the property is the client's; Qt merges its own states into it on show.
    auto states = current_states(connection, id, state);
    // Adds only what is missing: a list holding just the taskbar state gains the pager state, and
    // a repeated call adds nothing.
    for (xcb_atom_t wanted : {skip_taskbar, skip_pager}) {
      if (std::find(states.begin(), states.end(), wanted) == states.end()) states.push_back(wanted);
    }
    // Replaces the whole list, which is why the states already present were read first.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
  }
  xcb_flush(connection);
}

// Qt marks a window it minimises as one to map iconified (WM_HINTS initial state), and takes
// the mark back only when it restores the window itself. A window the window manager restored
// keeps it, and would come back iconified the next time it is mapped: the mark goes.
static void clear_iconic_start(xcb_connection_t* connection, xcb_window_t window) {
  constexpr std::uint32_t kStateHint = 1u << 1;
  constexpr std::uint32_t kNormalState = 1;
  constexpr std::uint32_t kIconicState = 3;
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9),
          nullptr),
      &std::free);
  // Twelve bytes are three values: the flags, the input hint and the initial state, the last one
  // read here.
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 12) return;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  std::vector<std::uint32_t> hints(values, values + xcb_get_property_value_length(reply.get()) / 4);
  // The initial state counts only when its flag is set.
  if (!(hints[0] & kStateHint) || hints[2] != kIconicState) return;
  hints[2] = kNormalState;
  // Writes back all the values that were read, so the other hints survive.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                      XCB_ATOM_WM_HINTS, 32, static_cast<std::uint32_t>(hints.size()),
                      hints.data());
}

// True means that the request was sent, not that the window is back. Each false return comes
// before anything is sent, so the caller's own restore does not compete with it.
bool unminimize_through_window_manager(QWidget& window) {
  xcb_connection_t* connection = x11_connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created) ||
      !window_manager_running(connection)) {
    return false;
  }
  const xcb_atom_t hidden = intern_atom(connection, "_NET_WM_STATE_HIDDEN");
  if (hidden == XCB_ATOM_NONE) return false;
  const auto id = static_cast<xcb_window_t>(window.winId());
  request_state_change(connection, id, 0, hidden, XCB_ATOM_NONE);
  clear_iconic_start(connection, id);
  xcb_flush(connection);
  return true;
}

bool demand_attention_through_window_manager(QWidget& window) {
  xcb_connection_t* connection = x11_connection();
  // Unlike the taskbar states, this one has no property write for an unmapped window, so such a
  // window gets false.
  if (!connection || !window.testAttribute(Qt::WA_WState_Created) || !window.isVisible() ||
      !window_manager_running(connection)) {
    return false;
  }
  const xcb_atom_t demands = intern_atom(connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
  if (demands == XCB_ATOM_NONE) return false;
  request_state_change(connection, static_cast<xcb_window_t>(window.winId()), 1, demands,
                       XCB_ATOM_NONE);
  xcb_flush(connection);
  return true;
}

std::optional<bool> holds_x11_focus(QWidget& window) {
  xcb_connection_t* connection = x11_connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (window_manager_running(connection)) {
    const xcb_atom_t active = intern_atom(connection, "_NET_ACTIVE_WINDOW");
    if (active == XCB_ATOM_NONE) return std::nullopt;
    const auto holder = window_property(connection, root_of(connection), active);
    // An unset property gives false rather than nothing: the window manager runs but reports no
    // active window.
    return holder && *holder == id;
  }
  std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
  if (!focus) return std::nullopt;
  // Only an exact match counts; focus on a child window gives false.
  return focus->focus == id;
}

bool move_native_window(QWidget& window, int x, int y) {
  xcb_connection_t* connection = x11_connection();
  if (!connection) return false;
  // The request takes unsigned values, but negative positions keep their bits: -10 becomes
  // 4294967286, which the server reads as -10 again.
  const std::uint32_t values[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
  xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(connection);
  return true;
}

}  // namespace platform::qt
