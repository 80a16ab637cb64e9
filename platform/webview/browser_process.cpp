/*
 * Answers with this program's own process id, provided the app still finds the window's label.
 */
#include "platform/webview/browser_process.h"

#include <unistd.h>

namespace platform {

Result<std::uint32_t> browser_process_id(const Window& window) {
  if (!window.app().find_window(window.label())) {
    return error("window not found: " + window.label());
  }
  return static_cast<std::uint32_t>(getpid());
}

}  // namespace platform
