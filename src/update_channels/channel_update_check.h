// Whether a release channel offers an update: the stable manifest, or a published beta channel's
// (falling back to the saved channel when the asked-for beta is gone, unless the page is
// switching), read by the updater with the program's own release rule and a 15 s time-out. An
// offered update is kept in the calling window's resource table for the updater's download and
// install commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/plugins/semantic_version.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"
#include "src/update_channels/update_service.h"
#include "src/update_channels/update_settings.h"

namespace teamloft::updates {

inline constexpr std::string_view kBetaGone =
    "This beta channel is no longer available. Choose Stable.";
inline constexpr std::string_view kInvalidChannel = "Invalid update channel.";
inline constexpr std::string_view kCouldNotInitialize = "Could not initialize updates.";
inline constexpr std::string_view kCouldNotCheck = "Could not check this update channel.";

struct ReleaseRuleContext {
  std::optional<std::string> stable_version;  // absent when "stable" itself is checked
  bool beta = false;                          // the manifest is a beta channel's
  bool switching = false;
};

// True when the offered release counts as an update: a beta channel only offers betas ahead of
// the current stable release; while switching any other version counts; otherwise only a newer
// one.
bool accept_channel_release(const ReleaseRuleContext& context,
                            const platform::SemanticVersion& running,
                            const platform::SemanticVersion& offered);

struct ChannelUpdate {
  std::uint32_t rid = 0;
  std::string current_version;
  std::string version;
  std::optional<std::string> body;
  platform::Json raw_json;
  std::string channel;
  // {"rid", "currentVersion", "version", "body", "rawJson", "channel"} in this order.
  platform::RecordJson to_record() const;
};

// The manifest address of a channel on the service's origin.
std::string manifest_url(const UpdateServiceSettings& service, std::string_view channel);

platform::Task<platform::Result<std::optional<ChannelUpdate>>> check_channel_update(
    platform::App& app, platform::Window caller, std::string channel, bool switching,
    UpdateServiceSettings service);

platform::Task<platform::Result<std::optional<ChannelUpdate>>> check_channel_update_command(
    platform::App& app, platform::Window caller, std::string channel, bool switching);

}  // namespace teamloft::updates
