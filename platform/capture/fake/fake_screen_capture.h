// The capture system in memory, for tests: monitors and windows are records the test sets, and
// each started capture is driven by the test, which hands frames to its handler and closes its
// source. Starts can be held so that a test can act while one is under way.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/capture/screen_capture.h"

namespace platform {

struct FakeMonitor {
  MonitorHandle handle = 0;
  std::optional<std::string> device_name;
};

struct FakeWindow {
  WindowHandle handle = 0;
  bool visible = true;
  bool has_client_area = true;
  WindowStyle style;
  std::optional<std::string> title;  // nothing: not valid text
  std::optional<WindowRect> rect = WindowRect{0, 0, 640, 480};
};

// A frame handed to a handler: a size, and pixels read only on demand.
class FakeFrame final : public CaptureFrame {
 public:
  FakeFrame(std::uint32_t width, std::uint32_t height) : width_(width), height_(height) {}
  std::uint32_t width() const override { return width_; }
  std::uint32_t height() const override { return height_; }
  Result<FramePixels> read_pixels() override;
  bool unchanged() const override { return unchanged_; }

  // Pixels of `row_pitch` bytes a row; by default the frame is packed and black.
  void set_pixels(std::string bytes, std::size_t row_pitch, PixelOrder order);
  void fail_reads(std::string text) { read_failure_ = std::move(text); }
  // Marks the frame as showing what the last read frame showed.
  void set_unchanged(bool unchanged) { unchanged_ = unchanged; }
  int reads() const { return reads_; }

 private:
  std::uint32_t width_;
  std::uint32_t height_;
  std::optional<std::string> pixels_;
  std::size_t row_pitch_ = 0;
  PixelOrder order_ = PixelOrder::Bgrx;
  std::optional<std::string> read_failure_;
  int reads_ = 0;
  bool unchanged_ = false;
};

class FakeScreenCapture final : public ScreenCaptureSystem {
 public:
  // One capture started through `start_capture`.
  struct Capture {
    CaptureSettings settings;
    std::unique_ptr<FrameHandler> handler;
    bool halted = false;         // the handler raised the halt control
    bool stopped = false;        // `stop_capture` was called
    std::thread::id stopped_on;  // the thread that called it
    bool closed = false;         // the test closed the source
  };

  // --- ScreenCaptureSystem -----------------------------------------------------------------
  Result<std::vector<MonitorHandle>> monitor_handles() override;
  std::optional<std::string> monitor_device_name(MonitorHandle monitor) override;
  Result<std::vector<WindowHandle>> top_level_windows() override;
  bool window_visible(WindowHandle window) override;
  bool window_has_client_area(WindowHandle window) override;
  WindowStyle window_style(WindowHandle window) override;
  std::optional<std::string> window_title(WindowHandle window) override;
  std::optional<WindowRect> window_rect(WindowHandle window) override;
  Result<std::unique_ptr<CaptureControl>> start_capture(const CaptureSettings& settings,
                                                        FrameHandlerFactory make_handler) override;

  // --- for tests ---------------------------------------------------------------------------
  // Back to no monitors, no windows, no captures, nothing failing or held.
  void reset();
  void set_monitors(std::vector<FakeMonitor> monitors);
  void set_windows(std::vector<FakeWindow> windows);
  // Makes the listing calls fail with this description while set.
  void fail_monitor_enumeration(std::optional<std::string> text);
  void fail_window_enumeration(std::optional<std::string> text);
  // Makes the next starts fail with this description while set.
  void fail_starts(std::optional<std::string> text);
  // While held, starts wait (on their own thread) until released.
  void hold_starts(bool hold);
  // Waits until `count` starts are waiting on the hold; false after `limit`.
  bool wait_for_held_starts(int count, std::chrono::milliseconds limit);
  int monitor_enumerations() const;

  std::size_t capture_count() const;
  bool halted(std::size_t capture) const;
  bool stopped(std::size_t capture) const;
  // The thread that called the capture's stop; no thread's id before that.
  std::thread::id stop_thread(std::size_t capture) const;
  // Waits until the capture's stop has been called; false after two seconds.
  bool wait_until_stopped(std::size_t capture) const;
  CaptureSettings settings(std::size_t capture) const;
  // Hands a frame to the capture's handler on the calling thread; false when the capture has
  // ended (halted, stopped or closed), as a real capture thread would have.
  bool push_frame(std::size_t capture, FakeFrame& frame);
  // The captured source goes away: the handler hears of it and the capture ends.
  void close_source(std::size_t capture);

 private:
  class Control;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<FakeMonitor> monitors_;
  std::vector<FakeWindow> windows_;
  std::optional<std::string> monitor_failure_;
  std::optional<std::string> window_failure_;
  std::optional<std::string> start_failure_;
  bool hold_ = false;
  int held_ = 0;
  int monitor_enumerations_ = 0;
  std::vector<std::shared_ptr<Capture>> captures_;
};

// The double behind `system_screen_capture()` in builds that link it.
FakeScreenCapture& fake_screen_capture();

}  // namespace platform
