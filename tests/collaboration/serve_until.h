// Serving the in-memory shell's main thread while the runtime and the fakes work.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "platform/webview/headless/headless_backend.h"
#include "tests/fixtures/wait.h"

namespace teamloft::testing {

// Serves the main thread's work until `done` holds. What the fakes and tasks do off the main
// thread posts nothing there, so the condition is looked at again every few milliseconds; a
// catch-all deadline turns a miss into a failure that names `what`, instead of a hang.
inline bool serve_until(platform::headless::HeadlessBackend& backend,
                        const std::function<bool()>& done, std::string_view what) {
  return wait_until([&] { return backend.run_until(done, std::chrono::milliseconds(5)); },
                    std::chrono::seconds(20), what);
}

}  // namespace teamloft::testing
