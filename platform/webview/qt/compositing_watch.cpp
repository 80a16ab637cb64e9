/*
 * Follows the X selection `_NET_WM_CM_S<screen>`, which a running compositing manager owns. The
 * constructor asks XFixes for changes of its owner, installs an event filter and reads the owner
 * once; after that each matching event passes through the filter to `refresh`, which reads the
 * owner again and calls the listeners only when the answer has flipped. If a step of the setup
 * fails, `connection_` stays null, no filter is installed and the answer stays true. A
 * subscription holds a plain pointer to the watch, so it has to go before the watch does.
 */
#include "platform/webview/qt/compositing_watch.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <QGuiApplication>

namespace platform::qt {
namespace {

// xcb allocates replies with malloc and leaves them to the caller; a null reply is simply not
// freed.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* x11_connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The screen that DISPLAY names: its compositing manager owns the selection with its number.
int display_screen() {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  // A null name means DISPLAY is read, so ":0.1" gives screen 1. On failure no host text was
  // allocated, and screen 0 is assumed.
  if (!xcb_parse_display(nullptr, &host, &display, &screen)) return 0;
  std::free(host);
  return screen;
}

xcb_window_t root_of(xcb_connection_t* connection, int screen) {
  auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // Stops at the last screen: with two screens and number 5 the result is the second one's root,
  // not a read past the list.
  for (int i = 0; i < screen && roots.rem > 1; ++i) xcb_screen_next(&roots);
  return roots.data->root;
}

xcb_atom_t intern(xcb_connection_t* connection, const std::string& name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
          nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

CompositingWatch::CompositingWatch() {
  xcb_connection_t* connection = x11_connection();
  if (!connection) return;
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
  if (!xfixes || !xfixes->present) return;
  // XFixes answers nothing before its version is asked.
  Reply<xcb_xfixes_query_version_reply_t> version(
      xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 5, 0),
                                     nullptr),
      &std::free);
  if (!version) return;
  const int screen = display_screen();
  const xcb_atom_t selection = intern(connection, "_NET_WM_CM_S" + std::to_string(screen));
  if (selection == XCB_ATOM_NONE) return;
  // Set only once every check has passed, because the destructor takes a non-null `connection_` to
  // mean that the filter is installed.
  connection_ = connection;
  selection_ = selection;
  // The server assigns extension event codes at run time, hence the base from the extension's
  // data.
  selection_notify_ = static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
  // The destroy and close masks cover a manager that dies without giving up the selection. Asking
  // for events before `refresh` reads the owner means a change in between still arrives as an
  // event.
  xcb_xfixes_select_selection_input(connection, root_of(connection, screen), selection,
                                    XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
  qGuiApp->installNativeEventFilter(this);
  refresh();
}

CompositingWatch::~CompositingWatch() {
  if (connection_ && qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

void CompositingWatch::refresh() {
  auto* connection = static_cast<xcb_connection_t*>(connection_);
  Reply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection_),
                                    nullptr),
      &std::free);
  const bool running = owner && owner->owner != XCB_WINDOW_NONE;
  // Several events may report one change; only a real flip reaches the listeners.
  if (running == running_) return;
  running_ = running;
  // A listener may drop its own subscription: the calls go to a copy.
  const auto listeners = listeners_;
  for (const auto& [id, changed] : listeners) changed(running);
}

bool CompositingWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks events sent by another client with SendEvent; masking it leaves the event
  // code.
  if ((event->response_type & 0x7f) != selection_notify_) return false;
  const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
  if (notify->selection == selection_) refresh();
  return false;  // Qt's own clipboard may want XFixes events too
}

CompositingWatch::Subscription CompositingWatch::subscribe(std::function<void(bool)> changed) {
  const std::uint64_t id = next_id_++;
  listeners_.emplace(id, std::move(changed));
  return Subscription(this, id);
}

CompositingWatch::Subscription::Subscription(Subscription&& other) noexcept
    : watch_(std::exchange(other.watch_, nullptr)), id_(other.id_) {}

CompositingWatch::Subscription& CompositingWatch::Subscription::operator=(
    Subscription&& other) noexcept {
  if (this != &other) {
    // The subscription being overwritten ends first. Without the self check above, moving one onto
    // itself would erase its own listener.
    if (watch_) watch_->listeners_.erase(id_);
    watch_ = std::exchange(other.watch_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

CompositingWatch::Subscription::~Subscription() {
  if (watch_) watch_->listeners_.erase(id_);
}

}  // namespace platform::qt
