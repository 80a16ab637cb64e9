// The capture system on X11, over xcb: RandR monitors, the window manager's client list (EWMH)
// or the root's children in stacking order, reads of the root for a monitor and of the window's
// Composite pixmap for a window (x11_frame_sources.h). Each capture runs on a thread of its own
// with its own connection, so a slow capture never holds up the listing on the main thread.
#include <pthread.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>

#include "platform/capture/linux/x11_connection.h"
#include "platform/capture/linux/x11_frame_sources.h"
#include "platform/capture/screen_capture.h"
#include "platform/runtime/owned.h"

namespace platform {
namespace {

// How often a capture offers a frame again while the handler lets them pass (a frame not yet
// acknowledged). Frames are only read when the handler takes them.
constexpr auto kFramePoll = std::chrono::milliseconds(10);
// The program sends at most ten frames a second: after a frame is read, the next is offered
// this long after it.
constexpr auto kFrameInterval = std::chrono::milliseconds(100);
// The name a capture thread shows in the process's thread list (at most 15 bytes), so that a
// running capture can be told apart there, by a person debugging or by a test.
constexpr char kCaptureThreadName[] = "frame-capture";

class FlagHalt final : public HaltControl {
 public:
  void halt() override { raised = true; }
  bool raised = false;
};

// --- a running capture ---------------------------------------------------------------------

struct CaptureThread {
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  OwnedThread thread;
};

class X11Control final : public CaptureControl {
 public:
  explicit X11Control(std::shared_ptr<CaptureThread> state) : state_(std::move(state)) {}
  ~X11Control() override { (void)stop_capture(); }
  Result<void> stop_capture() override {
    {
      std::lock_guard lock(state_->mutex);
      state_->stop = true;
    }
    state_->wake.notify_all();
    // Joined, or let go when the capture's own thread stops it.
    state_->thread.end();
    return success();
  }

 private:
  std::shared_ptr<CaptureThread> state_;
};

// Sleeps until `deadline`; false when the capture is being stopped.
bool wait_until(CaptureThread& state, std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(state.mutex);
  return !state.wake.wait_until(lock, deadline, [&] { return state.stop; });
}

bool stopping(CaptureThread& state) {
  std::lock_guard lock(state.mutex);
  return state.stop;
}

// One capture's source, as the frame loop sees it.
class Source {
 public:
  Source(const x11::Connection& x, const CaptureSettings& settings) {
    if (settings.item.kind == CaptureKind::Monitor) {
      monitor_.emplace(x, static_cast<xcb_atom_t>(settings.item.handle));
    } else {
      window_.emplace(x, static_cast<xcb_window_t>(settings.item.handle));
    }
  }

  void take(const xcb_generic_event_t& event) {
    if (monitor_) monitor_->take(event);
    if (window_) window_->take(event);
  }

  // The frame there is to give now: Shown with `offer` set, Hidden when there is none for now,
  // Gone once the monitor or the window went away.
  x11::SourceState look(x11::Offer& offer) {
    if (window_) return window_->look(offer);
    auto monitor = monitor_->offer();
    if (!monitor) return x11::SourceState::Gone;
    offer = *monitor;
    return x11::SourceState::Shown;
  }

  Result<FramePixels> read() { return window_ ? window_->read() : monitor_->read(); }

 private:
  std::optional<x11::MonitorSource> monitor_;
  std::optional<x11::WindowSource> window_;
};

class X11Frame final : public CaptureFrame {
 public:
  X11Frame(Source& source, const x11::Offer& offer) : source_(source), offer_(offer) {}
  std::uint32_t width() const override { return offer_.width; }
  std::uint32_t height() const override { return offer_.height; }
  bool unchanged() const override {
    note_taken();
    return offer_.unchanged;
  }
  Result<FramePixels> read_pixels() override {
    note_taken();
    return source_.read();
  }

  // When the handler took the frame: it asks whether a frame changed, or reads its pixels, only
  // for a frame it sends. Nothing when it let the frame pass.
  std::optional<std::chrono::steady_clock::time_point> taken_at() const { return taken_at_; }

 private:
  void note_taken() const {
    if (!taken_at_) taken_at_ = std::chrono::steady_clock::now();
  }

  Source& source_;
  x11::Offer offer_;
  mutable std::optional<std::chrono::steady_clock::time_point> taken_at_;
};

// The body of the capture thread: reports the start, then hands frames to the handler until it
// halts the capture, the source goes away or the capture is stopped.
void run_capture(CaptureSettings settings, FrameHandlerFactory make_handler,
                 std::shared_ptr<CaptureThread> state, std::promise<Result<void>> started) {
  pthread_setname_np(pthread_self(), kCaptureThreadName);
  x11::Connection x;
  if (!x.ok()) {
    started.set_value(error("Graphics capture error: cannot connect to the X server"));
    return;
  }
  Source source(x, settings);
  x11::Offer first;
  if (source.look(first) == x11::SourceState::Gone) {
    started.set_value(error("Failed to convert item to `GraphicsCaptureItem`"));
    return;
  }
  auto handler = make_handler();
  if (!handler) {
    started.set_value(error("New handler error: " + handler.error_text()));
    return;
  }
  started.set_value(success());

  FlagHalt halt;
  while (!stopping(*state) && !halt.raised) {
    while (auto* event = xcb_poll_for_event(x.link)) {
      source.take(*event);
      std::free(event);
    }
    if (xcb_connection_has_error(x.link)) {
      (*handler)->close_frame_stream();
      break;
    }
    x11::Offer offer;
    const auto looked = source.look(offer);
    if (looked == x11::SourceState::Gone) {
      (*handler)->close_frame_stream();
      break;
    }
    // A window out of sight is looked at again at the frame rate: its frames start within one
    // frame's time of its showing again.
    auto next = std::chrono::steady_clock::now() +
                (looked == x11::SourceState::Hidden ? kFrameInterval : kFramePoll);
    if (looked == x11::SourceState::Shown) {
      X11Frame frame(source, offer);
      (*handler)->deliver_frame(frame, halt);
      // The handler takes a frame at most every 100 ms: the next one is offered just then,
      // measured from when this one was taken, so frames leave at a steady rate rather than on
      // the first poll after the spacing has passed.
      if (auto taken = frame.taken_at()) next = *taken + kFrameInterval;
    }
    xcb_flush(x.link);
    if (!wait_until(*state, next)) break;
  }
}

class X11ScreenCapture final : public ScreenCaptureSystem {
 public:
  Result<std::vector<MonitorHandle>> monitor_handles() override {
    std::lock_guard lock(mutex_);
    if (auto ready = connect(); !ready) return ready.error();
    auto reply = x11::own(xcb_randr_get_monitors_reply(
        x_->link, xcb_randr_get_monitors(x_->link, x_->root, 1), nullptr));
    if (!reply) return error("RandR could not list the monitors");
    std::vector<MonitorHandle> handles;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
      handles.push_back(it.data->name);
    }
    return handles;
  }

  std::optional<std::string> monitor_device_name(MonitorHandle monitor) override {
    std::lock_guard lock(mutex_);
    if (!connect()) return std::nullopt;
    auto reply = x11::own(xcb_get_atom_name_reply(
        x_->link, xcb_get_atom_name(x_->link, static_cast<xcb_atom_t>(monitor)), nullptr));
    if (!reply) return std::nullopt;
    return std::string(xcb_get_atom_name_name(reply.get()),
                       static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
  }

  Result<std::vector<WindowHandle>> top_level_windows() override {
    std::lock_guard lock(mutex_);
    if (auto ready = connect(); !ready) return ready.error();
    // The window manager's list when there is one, else the root's children; both run bottom
    // to top, and the list is wanted top first.
    auto managed =
        x_->property_words(x_->root, x_->atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    std::vector<WindowHandle> windows;
    if (!managed.empty()) {
      windows.assign(managed.rbegin(), managed.rend());
    } else {
      auto children = x_->children(x_->root);
      windows.assign(children.rbegin(), children.rend());
    }
    return windows;
  }

  bool window_visible(WindowHandle window) override {
    std::lock_guard lock(mutex_);
    if (!connect()) return false;
    auto reply = x11::own(xcb_get_window_attributes_reply(
        x_->link, xcb_get_window_attributes(x_->link, static_cast<xcb_window_t>(window)), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  bool window_has_client_area(WindowHandle window) override {
    std::lock_guard lock(mutex_);
    if (!connect()) return false;
    return x11::own(xcb_get_geometry_reply(
               x_->link, xcb_get_geometry(x_->link, static_cast<xcb_window_t>(window)), nullptr)) !=
           nullptr;
  }

  WindowStyle window_style(WindowHandle window) override {
    std::lock_guard lock(mutex_);
    WindowStyle style;
    if (!connect()) return style;
    const auto id = static_cast<xcb_window_t>(window);
    auto attributes = x11::own(xcb_get_window_attributes_reply(
        x_->link, xcb_get_window_attributes(x_->link, id), nullptr));
    // Menus, tooltips and other pop-ups bypass the window manager.
    if (attributes && attributes->override_redirect) style.tool_window = true;
    // A window without a known type counts as normal (a transient one as a dialog): both are
    // offered.
    const auto type = x11::first_known_type(
        x_->property_words(id, x_->atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM), *types_);
    if (type == x11::WindowType::Other) style.tool_window = true;
    return style;
  }

  std::optional<std::string> window_title(WindowHandle window) override {
    std::lock_guard lock(mutex_);
    if (!connect()) return std::string();
    const auto id = static_cast<xcb_window_t>(window);
    return x11::read_title(*x_, x11::client_window(*x_, id, x_->atom("WM_STATE")));
  }

  std::optional<WindowRect> window_rect(WindowHandle window) override {
    std::lock_guard lock(mutex_);
    if (!connect()) return std::nullopt;
    auto outer = x11::top_level_ancestor(*x_, static_cast<xcb_window_t>(window));
    if (!outer) return std::nullopt;
    auto geometry =
        x11::own(xcb_get_geometry_reply(x_->link, xcb_get_geometry(x_->link, *outer), nullptr));
    if (!geometry) return std::nullopt;
    const std::int32_t border = geometry->border_width;
    return WindowRect{geometry->x, geometry->y, geometry->x + geometry->width + 2 * border,
                      geometry->y + geometry->height + 2 * border};
  }

  Result<std::unique_ptr<CaptureControl>> start_capture(const CaptureSettings& settings,
                                                        FrameHandlerFactory make_handler) override {
    auto state = std::make_shared<CaptureThread>();
    std::promise<Result<void>> started;
    auto report = started.get_future();
    auto thread = OwnedThread::start(
        kCaptureThreadName, [settings, make_handler = std::move(make_handler), state,
                             started = std::move(started)](std::stop_token) mutable {
          run_capture(settings, std::move(make_handler), state, std::move(started));
        });
    if (!thread) return error("Failed to initialize the capture thread");
    state->thread = std::move(*thread);
    auto control = std::make_unique<X11Control>(state);
    Result<void> outcome = report.get();
    if (!outcome) {
      (void)control->stop_capture();
      return outcome.error();
    }
    return std::unique_ptr<CaptureControl>(std::move(control));
  }

 private:
  Result<void> connect() {
    if (x_ && x_->ok()) return success();
    types_.reset();
    x_ = std::make_unique<x11::Connection>();
    if (!x_->ok()) return error("cannot connect to the X server");
    types_.emplace(*x_);
    return success();
  }

  std::mutex mutex_;
  std::unique_ptr<x11::Connection> x_;
  std::optional<x11::WindowTypeAtoms> types_;
};

}  // namespace

ScreenCaptureSystem& system_screen_capture() {
  static X11ScreenCapture capture;
  return capture;
}

}  // namespace platform
