// The application context: everything the shell is built from, made from compiled-in constants.
#pragma once

#include <memory>

#include "config/app_identity.h"
#include "platform/base/result.h"
#include "platform/webview/app.h"

namespace teamloft::config {

struct ApplicationContext {
  platform::AppContext shell;  // windows, assets, policy, icon, access authority, plugins
  PackageInfo package_info;
};

// Reads no file and no environment. Fails only if a compiled-in constant does not parse.
platform::Result<ApplicationContext> build_generated_context(
    std::shared_ptr<const platform::AssetProvider> assets);

// The application icon at the standard icon size, or nothing when it cannot be decoded.
std::optional<platform::Icon> default_window_icon();

}  // namespace teamloft::config
