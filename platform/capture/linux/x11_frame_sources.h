// What one capture reads on its own connection: a monitor (an area of the root, with the
// program's windows that captures leave out painted over by what lies beneath them) or one
// window (its Composite pixmap). Both learn what changed
// from the server's events instead of asking on every frame: RandR for the monitor list, the
// root's structure events for the window stack, and XDamage for the pixels.
#pragma once

#include <xcb/damage.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/capture/linux/x11_connection.h"
#include "platform/capture/linux/x11_image_reader.h"
#include "platform/capture/linux/x11_pointer.h"

namespace platform::x11 {

struct Box {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  Box clip(const Box& other) const;
  friend bool operator==(const Box&, const Box&) = default;
};

// The parts of `box` that none of `covers` overlaps.
std::vector<Box> subtract(const Box& box, const std::vector<Box>& covers);

// Whether anything was drawn on a drawable since the last `restart`, from XDamage. Without the
// extension every frame counts as changed.
class ChangeWatch {
 public:
  ChangeWatch(const Connection& x, xcb_drawable_t drawable);
  ~ChangeWatch();
  ChangeWatch(const ChangeWatch&) = delete;
  ChangeWatch& operator=(const ChangeWatch&) = delete;

  // True when the event was this watch's and has been taken into account.
  bool take(const xcb_generic_event_t& event);
  // Forgets what was drawn so far: called just before the pixels are read.
  void restart();
  bool changed() const { return changed_; }

 private:
  const Connection& x_;
  xcb_damage_damage_t damage_ = 0;
  std::uint8_t first_event_ = 0;
  bool changed_ = true;
};

// What a source has to give now: a frame; none for now (a window the window manager hides); or
// none ever again (the monitor or the window went away).
enum class SourceState { Shown, Hidden, Gone };

// A frame that a source offers: its size, and whether it shows what the last read showed.
struct Offer {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool unchanged = false;
};

class MonitorSource {
 public:
  MonitorSource(const Connection& x, xcb_atom_t monitor);
  ~MonitorSource();
  MonitorSource(const MonitorSource&) = delete;
  MonitorSource& operator=(const MonitorSource&) = delete;

  void take(const xcb_generic_event_t& event);
  // The next frame, or nothing once the monitor is gone.
  std::optional<Offer> offer();
  Result<FramePixels> read();

 private:
  struct Placed {
    xcb_window_t window = 0;
    xcb_window_t client = 0;
    Box box;
  };

  std::optional<Box> find_area();
  void scan_stack();
  void follow_redirects(const std::set<xcb_window_t>& wanted);
  void paint_out_excluded(const Box& screen);
  void paint_background(const std::vector<Box>& bare, const Box& screen);
  bool paint_published_background(const std::vector<Box>& bare, const Box& screen);
  void paint_root_background(const std::vector<Box>& bare, const Box& screen);
  void paint_window(const Placed& window, const Box& hole, const Box& screen);
  void copy_in(const FramePixels& pixels, const Box& part, const Box& screen);

  const Connection& x_;
  xcb_atom_t monitor_;
  std::uint64_t excluded_version_ = 0;  // of the list of windows left out, at the last scan
  std::set<xcb_window_t> excluded_windows_;
  std::uint8_t randr_first_event_ = 0;
  std::optional<Box> area_;
  std::chrono::steady_clock::time_point area_read_at_{};
  bool monitors_changed_ = true;
  bool stack_changed_ = true;
  std::vector<Placed> stack_;          // viewable top-level windows, bottom first
  std::vector<std::size_t> excluded_;  // their positions in `stack_`
  std::set<xcb_window_t> redirected_;
  // What the scan learnt of each viewable top-level window: its client. Forgotten when the
  // window is unmapped, reparented or destroyed.
  std::map<xcb_window_t, xcb_window_t> known_;
  // A window of ours off the screen whose background is the root's own: the desktop beneath a
  // left-out window when no background picture is published. Made when first needed.
  xcb_window_t root_background_ = 0;
  Box root_background_area_;
  ChangeWatch changes_;
  PointerPainter pointer_;
  std::optional<Box> area_at_read_;
  ImageReader image_;
  ImageReader beneath_;  // the windows beneath an excluded one
};

class WindowSource {
 public:
  WindowSource(const Connection& x, xcb_window_t window);
  ~WindowSource();
  WindowSource(const WindowSource&) = delete;
  WindowSource& operator=(const WindowSource&) = delete;

  void take(const xcb_generic_event_t& event) {
    if (!changes_.take(event)) pointer_.take(event);
  }
  // Shown: `offer` is set. Hidden: the window exists but cannot be seen (minimised, on another
  // workspace), so there is no frame to give. Gone: the window was destroyed.
  SourceState look(Offer& offer);
  // The window's pixels at the size of the last offer.
  Result<FramePixels> read();

 private:
  const Connection& x_;
  xcb_window_t window_;
  Box placed_;  // the window in root coordinates, at the last look
  std::optional<Box> placed_at_read_;
  ChangeWatch changes_;
  PointerPainter pointer_;
  ImageReader image_;
  std::vector<std::uint8_t> resized_;
  std::optional<FramePixels> last_read_;
};

}  // namespace platform::x11
