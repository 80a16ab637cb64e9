// The program's own windows that no capture of a monitor shows (those made content-protected):
// the webview back end names each one's native window, and the capture back end leaves that
// window's pixels out of every monitor frame, showing what lies beneath it instead. A window is
// known by the native window the program created, never by its title, which any other program
// may give its own windows.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/capture/screen_capture.h"

namespace platform {

struct ExcludedWindows {
  std::uint64_t version = 0;  // grows with every change
  std::vector<WindowHandle> windows;
};

// Any thread.
void exclude_from_capture(WindowHandle window);
void include_in_capture(WindowHandle window);
ExcludedWindows windows_excluded_from_capture();
// Cheap enough to ask on every frame: a capture reads the list again only when this changed.
std::uint64_t excluded_windows_version();

}  // namespace platform
