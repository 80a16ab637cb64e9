// The capture system on X11, over xcb: RandR monitors, the window manager's client list (EWMH)
// or the root's children in stacking order, MIT-SHM reads of the root for a monitor and of the
// window's Composite pixmap for a window. Each capture runs on a thread of its own with its own
// connection, so a slow capture never holds up the listing on the main thread.
#include <pthread.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/composite.h>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <thread>

#include "platform/base/utf8.h"
#include "platform/capture/screen_capture.h"

namespace platform {
namespace {

// How often a capture looks for a new frame. Frames are only read when the handler takes them.
constexpr auto kFrameTick = std::chrono::milliseconds(33);
// The name a capture thread shows in the process's thread list (at most 15 bytes), so that a
// running capture can be told apart there, by a person debugging or by a test.
constexpr char kCaptureThreadName[] = "frame-capture";

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T>
Reply<T> own(T* reply) {
  return Reply<T>(reply, &std::free);
}

struct Connection {
  xcb_connection_t* link = nullptr;
  xcb_window_t root = 0;

  Connection() {
    int screen_number = 0;
    link = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(link)) return;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(link));
    for (int i = 0; i < screen_number && screens.rem; ++i) xcb_screen_next(&screens);
    if (screens.rem) root = screens.data->root;
  }
  ~Connection() {
    if (link) xcb_disconnect(link);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  bool ok() const { return link && !xcb_connection_has_error(link) && root != 0; }

  xcb_atom_t atom(const char* name) const {
    auto reply = own(xcb_intern_atom_reply(
        link, xcb_intern_atom(link, 1, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // A property's raw bytes, or nothing when the window has none.
  std::optional<std::string> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
    if (name == XCB_ATOM_NONE) return std::nullopt;
    auto reply = own(xcb_get_property_reply(
        link, xcb_get_property(link, 0, window, name, type, 0, 1 << 16), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  }

  std::vector<std::uint32_t> property_words(xcb_window_t window, xcb_atom_t name,
                                            xcb_atom_t type) const {
    std::vector<std::uint32_t> words;
    if (auto bytes = property(window, name, type); bytes && bytes->size() >= 4) {
      words.resize(bytes->size() / 4);
      std::memcpy(words.data(), bytes->data(), words.size() * 4);
    }
    return words;
  }

  std::vector<xcb_window_t> children(xcb_window_t window) const {
    auto reply = own(xcb_query_tree_reply(link, xcb_query_tree(link, window), nullptr));
    if (!reply) return {};
    const xcb_window_t* first = xcb_query_tree_children(reply.get());
    return {first, first + xcb_query_tree_children_length(reply.get())};
  }

  std::optional<xcb_window_t> parent(xcb_window_t window) const {
    auto reply = own(xcb_query_tree_reply(link, xcb_query_tree(link, window), nullptr));
    if (!reply) return std::nullopt;
    return reply->parent;
  }
};

struct MonitorArea {
  std::int32_t x = 0, y = 0;
  std::uint32_t width = 0, height = 0;
};

std::optional<MonitorArea> find_monitor(const Connection& x, xcb_atom_t name) {
  auto reply =
      own(xcb_randr_get_monitors_reply(x.link, xcb_randr_get_monitors(x.link, x.root, 1), nullptr));
  if (!reply) return std::nullopt;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
       xcb_randr_monitor_info_next(&it)) {
    if (it.data->name == name) {
      return MonitorArea{it.data->x, it.data->y, it.data->width, it.data->height};
    }
  }
  return std::nullopt;
}

// The window that holds a client's title: the window itself, or under a window manager the
// client inside the frame (the child with WM_STATE).
xcb_window_t client_window(const Connection& x, xcb_window_t window, xcb_atom_t wm_state) {
  if (x.property(window, wm_state, XCB_ATOM_ANY)) return window;
  for (auto child : x.children(window)) {
    if (x.property(child, wm_state, XCB_ATOM_ANY)) return child;
  }
  return window;
}

std::optional<std::string> read_title(const Connection& x, xcb_window_t window) {
  if (auto name = x.property(window, x.atom("_NET_WM_NAME"), x.atom("UTF8_STRING"))) {
    if (!is_valid_utf8(*name)) return std::nullopt;
    return name;
  }
  auto legacy = x.property(window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);
  if (!legacy) return std::string();
  if (is_valid_utf8(*legacy)) return legacy;
  // WM_NAME of type STRING is Latin-1.
  std::string text;
  for (unsigned char c : *legacy) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

// The child of the root that holds `window` (its window manager frame, or itself).
std::optional<xcb_window_t> top_level_ancestor(const Connection& x, xcb_window_t window) {
  for (int depth = 0; depth < 16; ++depth) {
    auto up = x.parent(window);
    if (!up || *up == XCB_WINDOW_NONE) return std::nullopt;
    if (*up == x.root) return window;
    window = *up;
  }
  return std::nullopt;
}

// --- frames ------------------------------------------------------------------------------

// One attached shared-memory segment, grown when a larger frame needs it.
class SharedImage {
 public:
  explicit SharedImage(const Connection& x) : x_(x) {}
  ~SharedImage() { release(); }

  // Reads `drawable`'s area into the segment; its bytes are rows of width x 4 bytes.
  Result<FramePixels> read(xcb_drawable_t drawable, std::int16_t left, std::int16_t top,
                           std::uint16_t width, std::uint16_t height) {
    const std::size_t bytes = std::size_t{width} * height * 4;
    if (bytes > capacity_ && !grow(bytes)) return error("The shared-memory segment failed");
    auto reply =
        own(xcb_shm_get_image_reply(x_.link,
                                    xcb_shm_get_image(x_.link, drawable, left, top, width, height,
                                                      ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment_, 0),
                                    nullptr));
    if (!reply) return error("The frame could not be read");
    return FramePixels{static_cast<const std::uint8_t*>(memory_), bytes, std::size_t{width} * 4,
                       PixelOrder::Bgrx};
  }

  std::uint8_t* bytes() { return static_cast<std::uint8_t*>(memory_); }

 private:
  bool grow(std::size_t bytes) {
    release();
    id_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id_ < 0) return false;
    memory_ = shmat(id_, nullptr, 0);
    // Marked for removal at once: it goes when both sides have detached, even after a crash.
    shmctl(id_, IPC_RMID, nullptr);
    if (memory_ == reinterpret_cast<void*>(-1)) {
      memory_ = nullptr;
      return false;
    }
    segment_ = xcb_generate_id(x_.link);
    auto failure = own(xcb_request_check(
        x_.link, xcb_shm_attach_checked(x_.link, segment_, static_cast<std::uint32_t>(id_), 0)));
    if (failure) {
      shmdt(memory_);
      memory_ = nullptr;
      return false;
    }
    capacity_ = bytes;
    return true;
  }
  void release() {
    if (!memory_) return;
    xcb_shm_detach(x_.link, segment_);
    xcb_flush(x_.link);
    shmdt(memory_);
    memory_ = nullptr;
    capacity_ = 0;
  }

  const Connection& x_;
  int id_ = -1;
  void* memory_ = nullptr;
  std::size_t capacity_ = 0;
  xcb_shm_seg_t segment_ = 0;
};

class X11Frame final : public CaptureFrame {
 public:
  X11Frame(std::uint32_t width, std::uint32_t height, std::function<Result<FramePixels>()> read)
      : width_(width), height_(height), read_(std::move(read)) {}
  std::uint32_t width() const override { return width_; }
  std::uint32_t height() const override { return height_; }
  Result<FramePixels> read_pixels() override { return read_(); }

 private:
  std::uint32_t width_;
  std::uint32_t height_;
  std::function<Result<FramePixels>()> read_;
};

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
  std::thread thread;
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
    if (state_->thread.joinable()) {
      if (state_->thread.get_id() == std::this_thread::get_id()) {
        state_->thread.detach();
      } else {
        state_->thread.join();
      }
    }
    return success();
  }

 private:
  std::shared_ptr<CaptureThread> state_;
};

// The pixels of a monitor, with the windows of the excluded title painted over by what lies
// beneath them (their Composite pixmaps, bottom to top), so that this program's own overlay
// never shows in its captures.
class MonitorSource {
 public:
  MonitorSource(const Connection& x, xcb_atom_t monitor, std::string excluded_title)
      : x_(x), monitor_(monitor), excluded_title_(std::move(excluded_title)), image_(x) {
    wm_state_ = x_.atom("WM_STATE");
    // Automatic redirection keeps every top-level window's pixels in a pixmap of its own while
    // the server still draws the screen as before; it ends with this connection.
    xcb_composite_redirect_subwindows(x_.link, x_.root, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    xcb_flush(x_.link);
  }

  std::optional<MonitorArea> area() const { return find_monitor(x_, monitor_); }

  Result<FramePixels> read(const MonitorArea& area) {
    auto pixels = image_.read(
        x_.root, static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
        static_cast<std::uint16_t>(area.width), static_cast<std::uint16_t>(area.height));
    if (pixels && !excluded_title_.empty()) paint_out_excluded(area);
    return pixels;
  }

 private:
  struct Box {
    std::int32_t left, top, right, bottom;
    bool empty() const { return right <= left || bottom <= top; }
    Box clip(const Box& other) const {
      return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
              std::min(bottom, other.bottom)};
    }
  };

  std::optional<Box> viewable_box(xcb_window_t window) const {
    auto attributes = own(xcb_get_window_attributes_reply(
        x_.link, xcb_get_window_attributes(x_.link, window), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    auto geometry =
        own(xcb_get_geometry_reply(x_.link, xcb_get_geometry(x_.link, window), nullptr));
    if (!geometry) return std::nullopt;
    const std::int32_t border = geometry->border_width;
    return Box{geometry->x, geometry->y, geometry->x + geometry->width + 2 * border,
               geometry->y + geometry->height + 2 * border};
  }

  void paint_out_excluded(const MonitorArea& area) {
    const Box screen{area.x, area.y, area.x + static_cast<std::int32_t>(area.width),
                     area.y + static_cast<std::int32_t>(area.height)};
    const auto stack = x_.children(x_.root);  // bottom first
    for (std::size_t i = 0; i < stack.size(); ++i) {
      auto box = viewable_box(stack[i]);
      if (!box) continue;
      const Box hole = box->clip(screen);
      if (hole.empty()) continue;
      auto title = read_title(x_, client_window(x_, stack[i], wm_state_));
      if (!title || *title != excluded_title_) continue;
      fill_black(hole, screen);
      for (std::size_t j = 0; j < i; ++j) paint_window(stack[j], hole, screen);
    }
  }

  void fill_black(const Box& hole, const Box& screen) {
    const std::size_t pitch = static_cast<std::size_t>(screen.right - screen.left) * 4;
    for (std::int32_t y = hole.top; y < hole.bottom; ++y) {
      std::memset(image_.bytes() + (y - screen.top) * pitch + (hole.left - screen.left) * 4, 0,
                  static_cast<std::size_t>(hole.right - hole.left) * 4);
    }
  }

  void paint_window(xcb_window_t window, const Box& hole, const Box& screen) {
    auto box = viewable_box(window);
    if (!box) return;
    const Box part = box->clip(hole);
    if (part.empty()) return;
    const xcb_pixmap_t pixmap = xcb_generate_id(x_.link);
    xcb_composite_name_window_pixmap(x_.link, window, pixmap);
    auto image = own(
        xcb_get_image_reply(x_.link,
                            xcb_get_image(x_.link, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap,
                                          static_cast<std::int16_t>(part.left - box->left),
                                          static_cast<std::int16_t>(part.top - box->top),
                                          static_cast<std::uint16_t>(part.right - part.left),
                                          static_cast<std::uint16_t>(part.bottom - part.top), ~0u),
                            nullptr));
    xcb_free_pixmap(x_.link, pixmap);
    if (!image || image->depth < 24) return;
    const std::size_t row = static_cast<std::size_t>(part.right - part.left) * 4;
    if (static_cast<std::size_t>(xcb_get_image_data_length(image.get())) <
        row * static_cast<std::size_t>(part.bottom - part.top)) {
      return;
    }
    const std::uint8_t* source = xcb_get_image_data(image.get());
    const std::size_t pitch = static_cast<std::size_t>(screen.right - screen.left) * 4;
    for (std::int32_t y = part.top; y < part.bottom; ++y) {
      std::memcpy(image_.bytes() + (y - screen.top) * pitch + (part.left - screen.left) * 4,
                  source + (y - part.top) * row, row);
    }
  }

  const Connection& x_;
  xcb_atom_t monitor_;
  std::string excluded_title_;
  xcb_atom_t wm_state_ = XCB_ATOM_NONE;
  SharedImage image_;
};

// The pixels of one window, read from its Composite pixmap so that covered parts read right.
class WindowSource {
 public:
  WindowSource(const Connection& x, xcb_window_t window) : x_(x), window_(window), image_(x) {
    xcb_composite_redirect_window(x_.link, window_, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    xcb_flush(x_.link);
  }
  ~WindowSource() {
    if (pixmap_) xcb_free_pixmap(x_.link, pixmap_);
  }

  // The window's size, or nothing once it is gone or unmapped.
  std::optional<std::pair<std::uint16_t, std::uint16_t>> size() {
    auto geometry =
        own(xcb_get_geometry_reply(x_.link, xcb_get_geometry(x_.link, window_), nullptr));
    if (!geometry) return std::nullopt;
    return std::pair{geometry->width, geometry->height};
  }

  Result<FramePixels> read(std::uint16_t width, std::uint16_t height) {
    // A window's pixmap changes when it is resized or remapped: name it afresh for each read.
    if (pixmap_) xcb_free_pixmap(x_.link, pixmap_);
    pixmap_ = xcb_generate_id(x_.link);
    auto failure = own(xcb_request_check(
        x_.link, xcb_composite_name_window_pixmap_checked(x_.link, window_, pixmap_)));
    if (failure) {
      pixmap_ = 0;
      return error("The window's pixels are not available");
    }
    return image_.read(pixmap_, 0, 0, width, height);
  }

 private:
  const Connection& x_;
  xcb_window_t window_;
  xcb_pixmap_t pixmap_ = 0;
  SharedImage image_;
};

bool wait_tick(CaptureThread& state) {
  std::unique_lock lock(state.mutex);
  return !state.wake.wait_for(lock, kFrameTick, [&] { return state.stop; });
}

bool stopping(CaptureThread& state) {
  std::lock_guard lock(state.mutex);
  return state.stop;
}

// The body of the capture thread: reports the start, then hands frames to the handler until it
// halts the capture, the source goes away or the capture is stopped.
void run_capture(CaptureSettings settings, FrameHandlerFactory make_handler,
                 std::shared_ptr<CaptureThread> state, std::promise<Result<void>> started) {
  pthread_setname_np(pthread_self(), kCaptureThreadName);
  Connection x;
  if (!x.ok()) {
    started.set_value(error("Graphics capture error: cannot connect to the X server"));
    return;
  }
  const bool monitor = settings.item.kind == CaptureKind::Monitor;
  std::optional<MonitorSource> monitor_source;
  std::optional<WindowSource> window_source;
  if (monitor) {
    monitor_source.emplace(x, static_cast<xcb_atom_t>(settings.item.handle),
                           settings.excluded_title);
    if (!monitor_source->area()) {
      started.set_value(error("Failed to convert item to `GraphicsCaptureItem`"));
      return;
    }
  } else {
    window_source.emplace(x, static_cast<xcb_window_t>(settings.item.handle));
    if (!window_source->size()) {
      started.set_value(error("Failed to convert item to `GraphicsCaptureItem`"));
      return;
    }
  }
  auto handler = make_handler();
  if (!handler) {
    started.set_value(error("New handler error: " + handler.error_text()));
    return;
  }
  started.set_value(success());

  FlagHalt halt;
  while (!stopping(*state) && !halt.raised) {
    if (monitor) {
      auto area = monitor_source->area();
      if (!area) {
        (*handler)->close_frame_stream();
        break;
      }
      X11Frame frame(area->width, area->height, [&] { return monitor_source->read(*area); });
      (*handler)->deliver_frame(frame, halt);
    } else {
      auto size = window_source->size();
      if (!size) {
        (*handler)->close_frame_stream();
        break;
      }
      X11Frame frame(size->first, size->second,
                     [&] { return window_source->read(size->first, size->second); });
      (*handler)->deliver_frame(frame, halt);
    }
    if (!wait_tick(*state)) break;
  }
}

class X11ScreenCapture final : public ScreenCaptureSystem {
 public:
  Result<std::vector<MonitorHandle>> monitor_handles() override {
    std::lock_guard lock(mutex_);
    if (auto ready = connect(); !ready) return ready.error();
    auto reply = own(xcb_randr_get_monitors_reply(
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
    auto reply = own(xcb_get_atom_name_reply(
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
    auto reply = own(xcb_get_window_attributes_reply(
        x_->link, xcb_get_window_attributes(x_->link, static_cast<xcb_window_t>(window)), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  bool window_has_client_area(WindowHandle window) override {
    std::lock_guard lock(mutex_);
    if (!connect()) return false;
    return own(xcb_get_geometry_reply(
               x_->link, xcb_get_geometry(x_->link, static_cast<xcb_window_t>(window)), nullptr)) !=
           nullptr;
  }

  WindowStyle window_style(WindowHandle window) override {
    std::lock_guard lock(mutex_);
    WindowStyle style;
    if (!connect()) return style;
    const auto id = static_cast<xcb_window_t>(window);
    auto attributes = own(xcb_get_window_attributes_reply(
        x_->link, xcb_get_window_attributes(x_->link, id), nullptr));
    // Menus, tooltips and other pop-ups bypass the window manager.
    if (attributes && attributes->override_redirect) style.tool_window = true;
    const auto types = x_->property_words(id, x_->atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
    const xcb_atom_t normal = x_->atom("_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_atom_t dialog = x_->atom("_NET_WM_WINDOW_TYPE_DIALOG");
    if (!types.empty() && types.front() != normal && types.front() != dialog) {
      style.tool_window = true;
    }
    return style;
  }

  std::optional<std::string> window_title(WindowHandle window) override {
    std::lock_guard lock(mutex_);
    if (!connect()) return std::string();
    const auto id = static_cast<xcb_window_t>(window);
    return read_title(*x_, client_window(*x_, id, x_->atom("WM_STATE")));
  }

  std::optional<WindowRect> window_rect(WindowHandle window) override {
    std::lock_guard lock(mutex_);
    if (!connect()) return std::nullopt;
    auto outer = top_level_ancestor(*x_, static_cast<xcb_window_t>(window));
    if (!outer) return std::nullopt;
    auto geometry =
        own(xcb_get_geometry_reply(x_->link, xcb_get_geometry(x_->link, *outer), nullptr));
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
    try {
      state->thread =
          std::thread(run_capture, settings, std::move(make_handler), state, std::move(started));
    } catch (const std::system_error&) {
      return error("Failed to initialize the capture thread");
    }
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
    x_ = std::make_unique<Connection>();
    if (!x_->ok()) return error("cannot connect to the X server");
    return success();
  }

  std::mutex mutex_;
  std::unique_ptr<Connection> x_;
};

}  // namespace

ScreenCaptureSystem& system_screen_capture() {
  static X11ScreenCapture capture;
  return capture;
}

}  // namespace platform
