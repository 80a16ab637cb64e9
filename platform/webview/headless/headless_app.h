// An application on the in-memory back end, for tests: the app, its back end, and a way to open
// windows in one line.
#pragma once

#include <memory>
#include <string>

#include "platform/webview/app.h"
#include "platform/webview/headless/headless_backend.h"

namespace platform::headless {

struct HeadlessApp {
  explicit HeadlessApp(AppContext context = {}) {
    auto owned = std::make_unique<HeadlessBackend>();
    backend = owned.get();
    app = std::make_unique<App>(std::move(context), std::move(owned));
  }

  // Opens a window showing `url` (a path under the application's origin, or an absolute URL).
  Result<Window> open(const std::string& label, std::string url = "index.html",
                      bool visible = true) {
    WindowOptions options;
    options.label = label;
    options.url = std::move(url);
    options.visible = visible;
    return app->create_window(options);
  }

  HeadlessBackend* backend;
  std::unique_ptr<App> app;
};

}  // namespace platform::headless
