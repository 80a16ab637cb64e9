/*
 * Plays the capture system from records in memory, all guarded by one mutex. A start waits out any
 * hold, builds its handler through the caller's factory and stores a shared record, whose place in
 * the order of successful starts is the index that the test calls take. Frames and the closing of
 * a source reach the handler on the calling thread with the mutex released, while the returned
 * control marks the same record as stopped. One condition variable announces held starts, their
 * release, new captures and stops.
 */
#include "platform/capture/fake/fake_screen_capture.h"

#include <chrono>

namespace platform {
namespace {

constexpr auto kWaitLimit = std::chrono::seconds(2);

class FakeHalt final : public HaltControl {
 public:
  // Only a flag: `push_frame` looks at it once the handler has returned, so halting does not
  // interrupt the delivery under way.
  void halt() override { raised = true; }
  bool raised = false;
};

}  // namespace

Result<FramePixels> FakeFrame::read_pixels() {
  // Counted before the failure check, so failed reads show in `reads` too.
  ++reads_;
  if (read_failure_) return error(*read_failure_);
  if (!pixels_) {
    // The default picture is made at the first read and kept. A 640 by 480 frame gets rows of 2560
    // bytes and 1,228,800 bytes in all; widening to size_t first keeps the product from wrapping
    // at 32 bits.
    row_pitch_ = std::size_t{width_} * 4;
    pixels_ = std::string(row_pitch_ * height_, '\0');
  }
  // The result points into `pixels_`, so it holds only until `set_pixels` replaces them or the
  // frame is destroyed.
  return FramePixels{reinterpret_cast<const std::uint8_t*>(pixels_->data()), pixels_->size(),
                     row_pitch_, order_};
}

void FakeFrame::set_pixels(std::string bytes, std::size_t row_pitch, PixelOrder order) {
  pixels_ = std::move(bytes);
  row_pitch_ = row_pitch;
  order_ = order;
}

class FakeScreenCapture::Control final : public CaptureControl {
 public:
  // Sharing the record lets a control still be stopped after `reset` has emptied the list; the
  // owner is held by reference and must outlive the control.
  Control(FakeScreenCapture& owner, std::shared_ptr<Capture> capture)
      : owner_(owner), capture_(std::move(capture)) {}
  Result<void> stop_capture() override {
    {
      std::lock_guard lock(owner_.mutex_);
      capture_->stopped = true;
      capture_->stopped_on = std::this_thread::get_id();
    }
    owner_.changed_.notify_all();
    return success();
  }

 private:
  FakeScreenCapture& owner_;
  std::shared_ptr<Capture> capture_;
};

Result<std::vector<MonitorHandle>> FakeScreenCapture::monitor_handles() {
  std::lock_guard lock(mutex_);
  ++monitor_enumerations_;
  if (monitor_failure_) return error(*monitor_failure_);
  std::vector<MonitorHandle> handles;
  for (const auto& monitor : monitors_) handles.push_back(monitor.handle);
  return handles;
}

std::optional<std::string> FakeScreenCapture::monitor_device_name(MonitorHandle monitor) {
  std::lock_guard lock(mutex_);
  // An unknown monitor and a listed one without a name give the same answer: nothing.
  for (const auto& entry : monitors_) {
    if (entry.handle == monitor) return entry.device_name;
  }
  return std::nullopt;
}

Result<std::vector<WindowHandle>> FakeScreenCapture::top_level_windows() {
  std::lock_guard lock(mutex_);
  if (window_failure_) return error(*window_failure_);
  std::vector<WindowHandle> handles;
  for (const auto& window : windows_) handles.push_back(window.handle);
  return handles;
}

// Each use defines one lookup that takes the lock and answers from the first record with that
// handle, or with `missing` when there is none. For titles the two cases differ: an unknown window
// has an empty title, while a listed one may have nothing, meaning invalid text.
#define TEAMLOFT_FAKE_WINDOW_FIELD(method, type, field, missing) \
  type FakeScreenCapture::method(WindowHandle window) {          \
    std::lock_guard lock(mutex_);                                \
    for (const auto& entry : windows_) {                         \
      if (entry.handle == window) return entry.field;            \
    }                                                            \
    return missing;                                              \
  }

TEAMLOFT_FAKE_WINDOW_FIELD(window_visible, bool, visible, false)
TEAMLOFT_FAKE_WINDOW_FIELD(window_has_client_area, bool, has_client_area, false)
TEAMLOFT_FAKE_WINDOW_FIELD(window_style, WindowStyle, style, WindowStyle{})
TEAMLOFT_FAKE_WINDOW_FIELD(window_title, std::optional<std::string>, title, std::string())
TEAMLOFT_FAKE_WINDOW_FIELD(window_rect, std::optional<WindowRect>, rect, std::nullopt)

#undef TEAMLOFT_FAKE_WINDOW_FIELD

Result<std::unique_ptr<CaptureControl>> FakeScreenCapture::start_capture(
    const CaptureSettings& settings, FrameHandlerFactory make_handler) {
  {
    std::unique_lock lock(mutex_);
    // Counted and announced before waiting, so that `wait_for_held_starts` can see this start.
    // Without a hold the wait returns at once and the lock is kept throughout, so no other thread
    // sees the count raised.
    ++held_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return !hold_; });
    --held_;
    // Looked at after the hold, so a failure set while a start is held still applies to it.
    if (start_failure_) return error(*start_failure_);
  }
  // The factory runs without the lock, so it may call back into this object.
  auto handler = make_handler();
  if (!handler) return error("New handler error: " + handler.error_text());
  auto capture = std::make_shared<Capture>();
  capture->settings = settings;
  capture->handler = std::move(handler).value();
  {
    // The record is listed only once it has its settings and handler; a failed start takes no
    // index.
    std::lock_guard lock(mutex_);
    captures_.push_back(capture);
  }
  changed_.notify_all();
  return std::unique_ptr<CaptureControl>(std::make_unique<Control>(*this, capture));
}

void FakeScreenCapture::reset() {
  std::lock_guard lock(mutex_);
  monitors_.clear();
  windows_.clear();
  monitor_failure_.reset();
  window_failure_.reset();
  start_failure_.reset();
  // Lets held starts go on. `held_` is left alone, because each waiting start lowers it itself
  // when it wakes; zeroing it here would drive it below zero.
  hold_ = false;
  monitor_enumerations_ = 0;
  captures_.clear();
  changed_.notify_all();
}

void FakeScreenCapture::set_monitors(std::vector<FakeMonitor> monitors) {
  std::lock_guard lock(mutex_);
  monitors_ = std::move(monitors);
}

void FakeScreenCapture::set_windows(std::vector<FakeWindow> windows) {
  std::lock_guard lock(mutex_);
  windows_ = std::move(windows);
}

void FakeScreenCapture::fail_monitor_enumeration(std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  monitor_failure_ = std::move(text);
}

void FakeScreenCapture::fail_window_enumeration(std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  window_failure_ = std::move(text);
}

void FakeScreenCapture::fail_starts(std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  start_failure_ = std::move(text);
}

void FakeScreenCapture::hold_starts(bool hold) {
  {
    std::lock_guard lock(mutex_);
    hold_ = hold;
  }
  changed_.notify_all();
}

bool FakeScreenCapture::wait_for_held_starts(int count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // The condition is tested before the first wait, so starts that are already held count at once.
  return changed_.wait_for(lock, limit, [&] { return held_ >= count; });
}

int FakeScreenCapture::monitor_enumerations() const {
  std::lock_guard lock(mutex_);
  return monitor_enumerations_;
}

std::size_t FakeScreenCapture::capture_count() const {
  std::lock_guard lock(mutex_);
  return captures_.size();
}

bool FakeScreenCapture::halted(std::size_t capture) const {
  std::lock_guard lock(mutex_);
  // `at` throws std::out_of_range for an index that no capture has, here and in the other calls
  // that take one.
  return captures_.at(capture)->halted;
}

bool FakeScreenCapture::stopped(std::size_t capture) const {
  std::lock_guard lock(mutex_);
  return captures_.at(capture)->stopped;
}

std::thread::id FakeScreenCapture::stop_thread(std::size_t capture) const {
  std::lock_guard lock(mutex_);
  return captures_.at(capture)->stopped_on;
}

bool FakeScreenCapture::wait_until_stopped(std::size_t capture) const {
  std::unique_lock lock(mutex_);
  // `stop_capture` sets the flag under this mutex before it notifies, so a stop that comes just
  // before the wait is not missed.
  return changed_.wait_for(lock, kWaitLimit, [&] { return captures_.at(capture)->stopped; });
}

CaptureSettings FakeScreenCapture::settings(std::size_t capture) const {
  std::lock_guard lock(mutex_);
  return captures_.at(capture)->settings;
}

bool FakeScreenCapture::push_frame(std::size_t capture, FakeFrame& frame) {
  std::shared_ptr<Capture> target;
  {
    std::lock_guard lock(mutex_);
    // The copied pointer keeps the record and its handler alive if `reset` runs during the
    // delivery.
    target = captures_.at(capture);
    if (target->halted || target->stopped || target->closed) return false;
  }
  FakeHalt halt;
  // Called with the mutex free: a handler that stops its own capture from here takes the same
  // mutex and would otherwise deadlock.
  target->handler->deliver_frame(frame, halt);
  // The frame that brought the halt still counts as delivered and returns true; the next one is
  // refused.
  if (halt.raised) {
    std::lock_guard lock(mutex_);
    target->halted = true;
  }
  return true;
}

void FakeScreenCapture::close_source(std::size_t capture) {
  std::shared_ptr<Capture> target;
  {
    std::lock_guard lock(mutex_);
    target = captures_.at(capture);
    if (target->halted || target->stopped || target->closed) return;
    // Marked before the handler is told, so a second close does nothing and the handler hears of
    // it once.
    target->closed = true;
  }
  target->handler->close_frame_stream();
}

FakeScreenCapture& fake_screen_capture() {
  // The same instance answers `system_screen_capture`, so what a test sets here is what the code
  // it runs sees.
  static FakeScreenCapture capture;
  return capture;
}

ScreenCaptureSystem& system_screen_capture() {
  return fake_screen_capture();
}

}  // namespace platform
