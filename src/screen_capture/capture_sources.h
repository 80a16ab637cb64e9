// Capture sources: what a call window's screen picker may offer (every display, then the
// visible top-level windows), each under a fresh id that only that window's next start resolves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/capture/screen_capture.h"
#include "platform/webview/app.h"
#include "src/screen_capture/captures.h"

namespace teamloft {

inline constexpr std::string_view kInvalidPicker = "Invalid picker.";
inline constexpr std::string_view kSystemCallFailed = "A Windows API call failed: ";
// Windows examined per listing: the first ones that pass the window filter.
inline constexpr std::size_t kWindowsExamined = 150;

struct CaptureSource {
  std::string id;
  std::string name;
  std::string kind;  // "monitor" or "window"
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::optional<std::uint64_t> display_index;  // monitors only

  platform::RecordJson to_record() const;
};

// The first monitor whose device name equals `name` byte for byte.
std::optional<platform::MonitorHandle> find_monitor_by_device_name(
    platform::ScreenCaptureSystem& system, const std::vector<platform::MonitorHandle>& monitors,
    std::string_view name);

// The window filter: visible, with a client area, neither a child nor a tool window.
bool is_capturable_window(platform::ScreenCaptureSystem& system, platform::WindowHandle window);

platform::Result<std::vector<CaptureSource>> screen_capture_sources(platform::Window window,
                                                                    std::string picker,
                                                                    Captures& captures);

}  // namespace teamloft
