/*
 * Brings the saved channel choice into agreement with a freshly fetched channel list. Both page
 * commands read the settings without the lock, wait for the list, then pass the earlier value to
 * reconcile_update_channel, which reads the file again under the lock and lets decide compare the
 * two. The file is written only when decide asks for it, and windows are told after the lock is
 * released.
 */
#include "src/update_channels/channel_reconciliation.h"

#include <algorithm>

namespace teamloft::updates {
namespace {

bool is_listed(const std::vector<ReleaseChannel>& list, std::string_view id) {
  return std::any_of(list.begin(), list.end(),
                     [id](const ReleaseChannel& channel) { return channel.id == id; });
}

// A record whose switch has not completed in this process.
bool is_pending_switch(const platform::Json& value, std::string_view running) {
  // A plain value is no pending switch. An object is one unless its version is a string equal to
  // the running version, so a record with no version stays pending.
  if (!value.is_object()) return false;
  const auto version = value.find("version");
  return version == value.end() || !version->is_string() ||
         version->get_ref<const std::string&>() != running;
}

struct Decision {
  std::string result;
  bool write = false;
};

// The first row that applies decides.
Decision decide(const platform::Json& callers_value, const platform::Json& file_value,
                std::string now, const std::vector<ReleaseChannel>& list,
                std::string_view running) {
  // The file changed after the caller read it: that newer choice stands.
  if (file_value != callers_value) return {std::move(now), false};
  // The list is not consulted here: a pending switch keeps its channel and its record even when
  // that channel is unlisted.
  if (is_pending_switch(file_value, running)) return {std::move(now), false};
  const bool record = file_value.is_object();
  // A listed channel is written only to replace a record: one whose version is "1.5.0", read while
  // 1.5.0 runs, becomes the plain channel id. A file that already holds a plain value is left
  // alone.
  if (is_listed(list, now)) return {std::move(now), record};
  if (now == kStableChannel && !record) return {std::move(now), false};
  return {std::string(kStableChannel), true};
}

}  // namespace

platform::Result<std::string> reconcile_update_channel(platform::App& app,
                                                       const SettingsLocation& location,
                                                       const platform::Json& callers_value,
                                                       const std::vector<ReleaseChannel>& list) {
  const std::string running = running_version(app);
  // Taken from the caller's earlier value, not from the file, so the event below also goes out
  // when another choice was saved during the wait.
  const std::string before = effective_channel(callers_value, running);
  Decision decision;
  {
    // The second read, the decision and the save share one hold of the lock, so another holder of
    // it cannot change the file between them.
    auto guard = update_settings_lock().lock();
    if (guard.broken()) return platform::error(kCouldNotSave);
    const auto file_value = read_update_settings(location);
    decision =
        decide(callers_value, file_value, effective_channel(file_value, running), list, running);
    if (decision.write) {
      if (auto saved = save_update_settings(location, platform::Json(decision.result)); !saved) {
        return saved.error();
      }
    }
  }
  // A failed save has already returned, so windows do not hear of a fallback that was not stored.
  if (decision.result != before) {
    // Every window hears of the change; a window that cannot be told misses nothing it can use.
    (void)app.emit_to_all_windows(kChannelChangedEvent, platform::Json(decision.result));
  }
  return decision.result;
}

platform::Task<platform::Result<std::string>> resolve_update_channel(
    platform::App& app, platform::Window caller, UpdateServiceSettings service) {
  if (caller.label() != "main") co_return platform::error(kMainWindowOnly);
  auto location = update_settings_path(app);
  if (!location) co_return location.error();
  // This is the baseline by which decide notices a choice saved during the request, so it must be
  // read before the wait.
  const auto callers_value = read_update_settings(*location);
  auto channel = effective_channel(callers_value, running_version(app));
  // "stable" is always published: no request, no write, and a pending switch stays as it is.
  if (channel == kStableChannel) co_return channel;
  auto list = co_await fetch_update_channels(std::move(service));
  if (!list) co_return list.error();
  co_return reconcile_update_channel(app, *location, callers_value, *list);
}

platform::Task<platform::Result<std::vector<ReleaseChannel>>> list_update_channels(
    platform::App& app, platform::Window caller, UpdateServiceSettings service) {
  if (caller.label() != "main") co_return platform::error(kMainWindowOnly);
  auto location = update_settings_path(app);
  if (!location) co_return location.error();
  const auto callers_value = read_update_settings(*location);
  auto list = co_await fetch_update_channels(std::move(service));
  if (!list) co_return list.error();
  // Only failure matters here: the channel in force is dropped and the page gets the list as
  // fetched.
  if (auto reconciled = reconcile_update_channel(app, *location, callers_value, *list);
      !reconciled) {
    co_return reconciled.error();
  }
  co_return std::move(*list);
}

platform::Task<platform::Result<std::string>> resolve_update_channel_command(
    platform::App& app, platform::Window caller) {
  return resolve_update_channel(app, std::move(caller), product_update_service());
}

platform::Task<platform::Result<std::vector<ReleaseChannel>>> list_update_channels_command(
    platform::App& app, platform::Window caller) {
  return list_update_channels(app, std::move(caller), product_update_service());
}

}  // namespace teamloft::updates
