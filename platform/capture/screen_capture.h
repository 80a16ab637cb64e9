// The system's displays and top-level windows, and the capture of one of them as a stream of
// frames. Program code sees only this header; the X11 back end (`linux/`) or the test double
// (`fake/`) is chosen by the build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/image/pixels.h"

namespace platform {

// A monitor handle (on X11 the RandR monitor's name atom) or a top-level window handle (an X11
// window id). Handles are only meaningful to the back end that gave them.
using MonitorHandle = std::uint64_t;
using WindowHandle = std::uint64_t;

enum class CaptureKind { Monitor, Window };

struct CaptureItem {
  CaptureKind kind = CaptureKind::Monitor;
  std::uint64_t handle = 0;
  friend bool operator==(const CaptureItem&, const CaptureItem&) = default;
};

struct WindowRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

// How a window presents itself to the window filter of the source list.
struct WindowStyle {
  bool child = false;        // not a top-level window of its own
  bool tool_window = false;  // a utility, tool bar, menu, tooltip, dock or other helper window
};

// The pixels of one frame (4 bytes a pixel, the fourth unused), valid until the frame handler
// returns.
struct FramePixels {
  const std::uint8_t* data = nullptr;
  std::size_t size_bytes = 0;  // bytes readable from `data`
  std::size_t row_pitch = 0;   // bytes from the start of one row to the next
  PixelOrder order = PixelOrder::Bgrx;
};

// One frame as the handler receives it: its size at once, its pixels only when asked for, so
// that a frame the handler skips costs no pixel read.
class CaptureFrame {
 public:
  virtual ~CaptureFrame() = default;
  virtual std::uint32_t width() const = 0;
  virtual std::uint32_t height() const = 0;
  virtual Result<FramePixels> read_pixels() = 0;
  // True when the frame shows exactly what the last frame whose pixels were read showed (same
  // size, nothing drawn since, the pointer where it was): the handler may send that frame's
  // image again instead of reading and encoding the same pixels.
  virtual bool unchanged() const { return false; }
};

// Raising it makes the capture end after the handler returns.
class HaltControl {
 public:
  virtual ~HaltControl() = default;
  virtual void halt() = 0;
};

// The program's side of a capture; called on the capture thread, one call at a time.
class FrameHandler {
 public:
  virtual ~FrameHandler() = default;
  virtual void deliver_frame(CaptureFrame& frame, HaltControl& halt) = 0;
  // The captured monitor or window went away; the capture ends after this call.
  virtual void close_frame_stream() = 0;
};

// A running capture. `stop` halts it and waits for its thread to end: never call it from a
// thread that must not block.
class CaptureControl {
 public:
  virtual ~CaptureControl() = default;
  virtual Result<void> stop_capture() = 0;
};

// A monitor capture leaves out the windows of capture_exclusions.h.
struct CaptureSettings {
  CaptureItem item;
};

// Builds the handler on the capture thread, before the first frame.
using FrameHandlerFactory = std::function<Result<std::unique_ptr<FrameHandler>>()>;

class ScreenCaptureSystem {
 public:
  virtual ~ScreenCaptureSystem() = default;

  // The system's monitors, in the system's order.
  virtual Result<std::vector<MonitorHandle>> monitor_handles() = 0;
  // The monitor's device name (on X11 the RandR monitor name); nothing when it cannot be read.
  virtual std::optional<std::string> monitor_device_name(MonitorHandle monitor) = 0;

  // Every top-level window, the top of the stacking order first.
  virtual Result<std::vector<WindowHandle>> top_level_windows() = 0;
  virtual bool window_visible(WindowHandle window) = 0;
  // False when the window's client area cannot be read (the window is gone).
  virtual bool window_has_client_area(WindowHandle window) = 0;
  virtual WindowStyle window_style(WindowHandle window) = 0;
  // The title as UTF-8; empty when the window has none or it cannot be read; nothing when the
  // title is not valid text.
  virtual std::optional<std::string> window_title(WindowHandle window) = 0;
  // The outer rectangle (frame included) in screen pixels; nothing when it cannot be read.
  virtual std::optional<WindowRect> window_rect(WindowHandle window) = 0;

  // Starts the capture on a thread of its own and returns once it runs or has failed; the
  // failure's description is the text of the error.
  virtual Result<std::unique_ptr<CaptureControl>> start_capture(
      const CaptureSettings& settings, FrameHandlerFactory make_handler) = 0;
};

// The capture system of this build, kept for the whole process. Any thread.
ScreenCaptureSystem& system_screen_capture();

}  // namespace platform
