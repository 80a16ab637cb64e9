// Bringing the saved channel in line with what the update service still publishes: a beta that
// is gone falls back to "stable", a completed switch is written down as a plain choice, and every
// window hears when the channel in force changes. A choice saved while the caller waited for the
// network is never overwritten.
#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"
#include "src/update_channels/channel_catalogue.h"
#include "src/update_channels/update_service.h"
#include "src/update_channels/update_settings.h"

namespace teamloft::updates {

// `callers_value` is what the calling command read before its request, without the lock. The
// channel in force afterwards, or "Could not save update settings.".
platform::Result<std::string> reconcile_update_channel(platform::App& app,
                                                       const SettingsLocation& location,
                                                       const platform::Json& callers_value,
                                                       const std::vector<ReleaseChannel>& list);

// Page commands, `main` only. The service settings are the product's unless a test points them
// at its own service.
platform::Task<platform::Result<std::string>> resolve_update_channel(platform::App& app,
                                                                     platform::Window caller,
                                                                     UpdateServiceSettings service);
platform::Task<platform::Result<std::vector<ReleaseChannel>>> list_update_channels(
    platform::App& app, platform::Window caller, UpdateServiceSettings service);

// The forms the command table binds.
platform::Task<platform::Result<std::string>> resolve_update_channel_command(
    platform::App& app, platform::Window caller);
platform::Task<platform::Result<std::vector<ReleaseChannel>>> list_update_channels_command(
    platform::App& app, platform::Window caller);

}  // namespace teamloft::updates
