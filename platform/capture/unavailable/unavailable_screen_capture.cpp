// The capture system of a build without a capture back end: no monitors, no windows, and every
// start refused with a sentence that says so.
#include "platform/capture/screen_capture.h"

namespace platform {
namespace {

constexpr char kUnavailable[] = "Screen capture is not available in this build.";

class UnavailableScreenCapture final : public ScreenCaptureSystem {
 public:
  Result<std::vector<MonitorHandle>> monitor_handles() override { return error(kUnavailable); }
  std::optional<std::string> monitor_device_name(MonitorHandle) override { return std::nullopt; }
  Result<std::vector<WindowHandle>> top_level_windows() override { return error(kUnavailable); }
  bool window_visible(WindowHandle) override { return false; }
  bool window_has_client_area(WindowHandle) override { return false; }
  WindowStyle window_style(WindowHandle) override { return {}; }
  std::optional<std::string> window_title(WindowHandle) override { return std::string(); }
  std::optional<WindowRect> window_rect(WindowHandle) override { return std::nullopt; }
  Result<std::unique_ptr<CaptureControl>> start_capture(const CaptureSettings&,
                                                        FrameHandlerFactory) override {
    return error(kUnavailable);
  }
};

}  // namespace

ScreenCaptureSystem& system_screen_capture() {
  static UnavailableScreenCapture capture;
  return capture;
}

}  // namespace platform
