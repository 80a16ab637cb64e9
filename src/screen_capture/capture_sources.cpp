/*
 * Builds the list of screens and windows a call window can share, and remembers what each entry
 * stands for. Displays are gathered first, then windows; both passes fill two collections under
 * the same new ids: `listed`, which is returned, and `sources`, which keeps the system handles in
 * the window's entry. Enumeration runs without the `Captures` lock, which is taken only to swap
 * the finished listing in. An error before that swap leaves the previous listing and its session
 * as they were.
 */
#include "src/screen_capture/capture_sources.h"

#include <map>
#include <utility>

#include "platform/base/uuid.h"
#include "src/lib/command_args.h"
#include "src/screen_capture/capture_sessions.h"

namespace teamloft {
namespace {

using Sources = std::map<std::string, CaptureTarget>;

Result<std::string> new_source_id() {
  auto id = platform::new_v4_uuid();
  if (!id) return id.error();
  return id->hyphenated();
}

platform::Error system_call_failed(const platform::Error& failure) {
  return platform::error(std::string(kSystemCallFailed) + failure.text);
}

// Every display of the shell's list, matched to the system's monitor by device name. A display
// without a match yields no source but keeps its place in the numbering.
Result<Nothing> list_displays(platform::App& app, platform::ScreenCaptureSystem& system,
                              Sources& sources, std::vector<CaptureSource>& listed) {
  const std::vector<platform::Monitor> displays = app.monitors();
  for (std::size_t i = 0; i < displays.size(); ++i) {
    // A failed query here abandons the whole listing, displays already matched included, whereas a
    // display that merely finds no match is skipped.
    auto handles = system.monitor_handles();
    if (!handles) return system_call_failed(handles.error());
    auto handle = find_monitor_by_device_name(system, *handles, displays[i].name);
    if (!handle) continue;
    auto id = new_source_id();
    if (!id) return id.error();
    sources[*id] = CaptureTarget{platform::CaptureKind::Monitor, *handle};
    // The name counts from one and the index from zero: the second display is "Screen 2" with
    // index 1, even if the first was skipped.
    listed.push_back({*id, "Screen " + std::to_string(i + 1), "monitor", displays[i].size.width,
                      displays[i].size.height, i});
  }
  return Nothing{};
}

Result<Nothing> list_windows(platform::ScreenCaptureSystem& system, Sources& sources,
                             std::vector<CaptureSource>& listed) {
  auto all = system.top_level_windows();
  if (!all) return system_call_failed(all.error());
  std::vector<platform::WindowHandle> capturable;
  for (auto window : *all) {
    if (is_capturable_window(system, window)) capturable.push_back(window);
  }
  // The cut comes before the title and size checks, so windows dropped below still use up places:
  // with 200 capturable windows of which 30 among the first 150 have no title, at most 120 are
  // listed.
  if (capturable.size() > kWindowsExamined) capturable.resize(kWindowsExamined);
  for (auto window : capturable) {
    auto title = system.window_title(window);
    if (!title || title->empty() || *title == kSharedMarksTitle) continue;
    const auto rect = system.window_rect(window).value_or(platform::WindowRect{});
    // Widened before subtracting, so that extreme coordinates cannot overflow; a window from left
    // -1920 to right 0 is 1920 wide.
    const std::int64_t width = std::int64_t{rect.right} - rect.left;
    const std::int64_t height = std::int64_t{rect.bottom} - rect.top;
    if (width <= 0 || height <= 0) continue;
    auto id = new_source_id();
    if (!id) return id.error();
    sources[*id] = CaptureTarget{platform::CaptureKind::Window, window};
    listed.push_back({*id, std::move(*title), "window", static_cast<std::uint32_t>(width),
                      static_cast<std::uint32_t>(height), std::nullopt});
  }
  return Nothing{};
}

}  // namespace

platform::RecordJson CaptureSource::to_record() const {
  platform::RecordJson record = platform::RecordJson::object();
  record["id"] = id;
  record["name"] = name;
  record["kind"] = kind;
  record["width"] = width;
  record["height"] = height;
  // The key is present for windows too, with null as its value.
  record["displayIndex"] = display_index ? platform::RecordJson(*display_index) : nullptr;
  return record;
}

std::optional<platform::MonitorHandle> find_monitor_by_device_name(
    platform::ScreenCaptureSystem& system, const std::vector<platform::MonitorHandle>& monitors,
    std::string_view name) {
  for (auto monitor : monitors) {
    auto device = system.monitor_device_name(monitor);
    if (device && *device == name) return monitor;
  }
  return std::nullopt;
}

bool is_capturable_window(platform::ScreenCaptureSystem& system, platform::WindowHandle window) {
  if (!system.window_visible(window) || !system.window_has_client_area(window)) return false;
  const platform::WindowStyle style = system.window_style(window);
  return !style.child && !style.tool_window;
}

Result<std::vector<CaptureSource>> screen_capture_sources(platform::Window window,
                                                          std::string picker, Captures& captures) {
  if (auto allowed = require_call_window_for_capture(window); !allowed) return allowed.error();
  if (!platform::parse_uuid(picker)) return platform::error(kInvalidPicker);
  auto& system = platform::system_screen_capture();
  Sources sources;
  std::vector<CaptureSource> listed;
  if (auto r = list_displays(window.app(), system, sources, listed); !r) return r.error();
  if (auto r = list_windows(system, sources, listed); !r) return r.error();

  // Declared outside the locked block so that the old session outlives it and is ended after the
  // lock is released.
  std::optional<CaptureSession> previous;
  {
    auto windows = captures.windows.lock();
    if (windows.broken()) return platform::error(kCaptureBusy);
    WindowCapture fresh;
    fresh.picker = std::move(picker);
    fresh.listed_at = platform::monotonic_now();
    fresh.sources = std::move(sources);
    auto& entry = (*windows)[window.label()];
    // The session must be taken out before the entry is overwritten, or the assignment would
    // destroy it without the orderly stop below. For a window's first listing the entry is new and
    // this is empty.
    previous = std::move(entry.capture);
    entry = std::move(fresh);
  }
  // A new listing ends the window's running share, its computer audio included.
  stop_capture_in_background(captures, std::move(previous));
  return listed;
}

}  // namespace teamloft
