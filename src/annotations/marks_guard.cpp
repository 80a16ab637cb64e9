#include "src/annotations/marks_guard.h"

#include "src/lib/trust.h"

namespace teamloft {

// The trust rule's request kind that the marks commands ask with.
constexpr unsigned kMarksRequestKind = 0;

platform::Result<void> require_call_window_for_marks(const platform::Window& window) {
  const auto answer =
      is_untrusted_webview(window.label(), read_window_url(window), kMarksRequestKind);
  if (answer != platform::PermissionAnswer::Allow) {
    return platform::error("Only a call window can display shared marks.");
  }
  return platform::success();
}

}  // namespace teamloft
