/*
 * Turns a channel id from the page into at most one offered update. For a channel other than
 * "stable", check_channel_update first fetches the channel list, which settles the channel to
 * check and supplies the stable version for the release rule. The updater then reads that
 * channel's manifest, with accept_channel_release judging the release found there. The offer's
 * details go back to the page, while its pending part stays with the window under a resource id.
 */
#include "src/update_channels/channel_update_check.h"

#include <algorithm>

#include "platform/plugins/updater.h"
#include "src/update_channels/channel_reconciliation.h"
#include "src/update_channels/release_version.h"

namespace teamloft::updates {
namespace {

std::optional<std::string> stable_version_of(const std::vector<ReleaseChannel>& list) {
  const auto stable = std::find_if(list.begin(), list.end(), [](const ReleaseChannel& channel) {
    return channel.id == kStableChannel;
  });
  // Empty both when "stable" is not listed and when its entry has no version;
  // accept_channel_release then refuses every offer of a beta channel.
  return stable == list.end() ? std::nullopt : stable->version;
}

// The channel to check when a beta channel was asked for: it, or the reconciled fallback.
platform::Task<platform::Result<std::string>> channel_to_check(
    platform::App& app, std::string channel, bool switching,
    const std::vector<ReleaseChannel>& list) {
  const bool listed = std::any_of(list.begin(), list.end(),
                                  [&](const ReleaseChannel& entry) { return entry.id == channel; });
  if (listed) co_return channel;
  // A switch to a vanished beta ends here with the settings untouched. Without a switch, the
  // reconciliation below may save "stable" and tell the windows.
  if (switching) co_return platform::error(kBetaGone);
  auto location = update_settings_path(app);
  if (!location) co_return location.error();
  const auto saved = read_update_settings(*location);
  // The answer follows the saved choice, not the id asked for, so it can be a different beta from
  // the one requested.
  co_return reconcile_update_channel(app, *location, saved, list);
}

}  // namespace

bool accept_channel_release(const ReleaseRuleContext& context,
                            const platform::SemanticVersion& running,
                            const platform::SemanticVersion& offered) {
  // With stable at 1.4.0, a beta channel's 1.5.0-beta.1 passes, while 1.4.0-beta.3 and a plain
  // 1.5.0 are refused. This comes before the switching test, so a switch is bound by it too.
  if (context.beta) {
    if (!context.stable_version) return false;
    if (!beta_ahead_of_stable(platform::to_text(offered), *context.stable_version)) return false;
  }
  // A switch may go down: from 1.5.0-beta.2 to 1.4.0 is accepted here, though the comparison below
  // would refuse it.
  if (context.switching) return !(offered == running);
  return platform::compare_versions(offered, running) > 0;
}

platform::RecordJson ChannelUpdate::to_record() const {
  platform::RecordJson record;
  record["rid"] = rid;
  record["currentVersion"] = current_version;
  record["version"] = version;
  // Missing notes are written as null, so the member is present in every record.
  record["body"] = body ? platform::RecordJson(*body) : platform::RecordJson(nullptr);
  record["rawJson"] = platform::RecordJson(raw_json);
  record["channel"] = channel;
  return record;
}

// For a channel "nightly" the path is /updates/channels/nightly/latest.json. The id is inserted as
// it is, and the origin must not end in a slash, since the path brings its own.
std::string manifest_url(const UpdateServiceSettings& service, std::string_view channel) {
  if (channel == kStableChannel) return service.origin + "/updates/latest.json";
  return service.origin + "/updates/channels/" + std::string(channel) + "/latest.json";
}

platform::Task<platform::Result<std::optional<ChannelUpdate>>> check_channel_update(
    platform::App& app, platform::Window caller, std::string channel, bool switching,
    UpdateServiceSettings service) {
  if (caller.label() != "main") co_return platform::error(kMainWindowOnly);
  if (!is_valid_channel_id(channel)) co_return platform::error(kChoosePublished);
  ReleaseRuleContext rule;
  rule.switching = switching;
  // "stable" needs no channel list and never reads the settings.
  if (channel != kStableChannel) {
    // Passed without a move because the origin and the extra certificate are still needed below.
    auto list = co_await fetch_update_channels(service);
    if (!list) co_return list.error();
    auto checked = co_await channel_to_check(app, std::move(channel), switching, *list);
    if (!checked) co_return checked.error();
    channel = std::move(*checked);
    rule.stable_version = stable_version_of(*list);
  }
  // Computed only now because the fallback may have turned a beta request into "stable", whose
  // offers must not be held to the beta rule.
  rule.beta = channel != kStableChannel;

  auto builder = platform::updater_for_app(app);
  if (!builder) co_return platform::error(kCouldNotInitialize);
  if (!builder->set_endpoints({manifest_url(service, channel)})) {
    co_return platform::error(kInvalidChannel);
  }
  // The rule is captured by value, so the callback holds its own copy and does not depend on this
  // coroutine's local.
  builder->set_release_rule(
      [rule](const platform::SemanticVersion& running, const platform::SemanticVersion& offered) {
        return accept_channel_release(rule, running, offered);
      });
  builder->set_timeout(kUpdateServiceTimeout);
  if (!service.extra_ca_pem.empty()) builder->set_extra_ca(service.extra_ca_pem);
  auto updater = builder->finish();
  if (!updater) co_return platform::error(kCouldNotInitialize);

  auto found = co_await updater->check();
  if (!found) co_return platform::error(kCouldNotCheck);
  // No acceptable release is a success with an empty value, distinct from the failed check above.
  if (!*found) co_return std::optional<ChannelUpdate>();
  auto& offer = **found;
  ChannelUpdate update;
  update.current_version = std::move(offer.current_version);
  update.version = std::move(offer.version);
  update.body = std::move(offer.notes);
  update.raw_json = std::move(offer.raw_json);
  update.channel = std::move(channel);
  // The window keeps only what the download and install need, not the manifest.
  update.rid = platform::keep_window_resource(app, caller.label(), std::move(offer.pending));
  co_return update;
}

platform::Task<platform::Result<std::optional<ChannelUpdate>>> check_channel_update_command(
    platform::App& app, platform::Window caller, std::string channel, bool switching) {
  // A named local, not a default argument: g++ 12 destroys a coroutine's defaulted by-value
  // argument twice.
  auto service = product_update_service();
  co_return co_await check_channel_update(app, std::move(caller), std::move(channel), switching,
                                          std::move(service));
}

}  // namespace teamloft::updates
