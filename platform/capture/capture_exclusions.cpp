/*
 * Keeps one process-wide list of windows behind a mutex, with a counter that moves only when the
 * list really changes.
 */
#include "platform/capture/capture_exclusions.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace platform {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<WindowHandle> windows;
  std::atomic<std::uint64_t> version{0};
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void exclude_from_capture(WindowHandle window) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  // A window named twice is stored once and leaves the version alone, so no capture reads the list
  // again for nothing.
  if (std::find(r.windows.begin(), r.windows.end(), window) != r.windows.end()) return;
  r.windows.push_back(window);
  r.version.fetch_add(1);
}

void include_in_capture(WindowHandle window) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  const auto erased = std::erase(r.windows, window);
  if (erased) r.version.fetch_add(1);
}

ExcludedWindows windows_excluded_from_capture() {
  Registry& r = registry();
  // The lock makes the number belong to exactly this list.
  std::lock_guard lock(r.mutex);
  return {r.version.load(), r.windows};
}

std::uint64_t excluded_windows_version() {
  return registry().version.load();
}

}  // namespace platform
