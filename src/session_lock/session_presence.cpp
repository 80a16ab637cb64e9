#include "src/session_lock/session_presence.h"

#include <utility>

#include "platform/runtime/peer_lane.h"

namespace teamloft {
namespace {

bool is_away(const Presence& presence) {
  return presence.locked.load() || presence.sleeping.load();
}

platform::Result<void> require_main(const platform::Window& caller) {
  if (caller.label() != "main") return platform::error(kAvailabilityManagedByMain);
  return platform::success();
}

// The state at start is only recorded: nothing has changed yet, so nothing is told or counted. A
// lock or unlock the watch told meanwhile is newer and stands.
platform::Task<void> record_lock_at_start(Presence& presence,
                                          std::shared_ptr<platform::SessionMonitor> monitor) {
  const auto lock = co_await read_lock_in_background(std::move(monitor));
  if (lock && !presence.lock_told.load()) {
    presence.locked.store(*lock == platform::SessionLock::Locked);
  }
}

}  // namespace

void start_session_presence(platform::App& app) {
  start_session_presence(app, PresenceEnvironment{});
}

platform::Task<std::optional<platform::SessionLock>> read_lock_in_background(
    std::shared_ptr<platform::SessionMonitor> monitor) {
  // Kept for the process and never ended: a read stuck in the bus is never waited for, not even
  // by the end of the process. Room for both readers, start-up and the heartbeat, behind a read
  // a silent bus still holds (each read ends within the monitor's own bound).
  static platform::PeerLane* lane = new platform::PeerLane("session-lock", 2);
  // The call holds the monitor itself: an aborted reader leaves the call behind on the lane.
  auto read = co_await lane->call([monitor = std::move(monitor)] { return monitor->read_lock(); });
  co_return read ? *read : std::nullopt;
}

void start_session_presence(platform::App& app, PresenceEnvironment environment) {
  auto& presence = platform::managed_state<Presence>(app);
  install_session_watch(app, *environment.monitor);
  presence.work.keep_task(
      platform::spawn_task(record_lock_at_start(presence, environment.monitor)));
  presence.work.keep_task(
      platform::spawn_task(run_presence_heartbeat(app, std::move(environment))));
}

bool install_session_watch(platform::App& app, platform::SessionMonitor& monitor) {
  if (!app.find_window("main")) return false;
  auto& presence = platform::managed_state<Presence>(app);
  platform::App* handle = &app;
  // Notifications arrive on the monitor's thread; they are handled on the main thread, as the
  // window's own messages would be.
  auto watch = monitor.watch([handle](platform::SessionEvent event) {
    handle->post([handle, event] { handle_session_event(*handle, event); });
  });
  if (!watch) return false;
  const bool follows_session = watch->follows_session();
  presence.watch_follows_session.store(follows_session);
  presence.work.keep_watch(std::move(watch));
  // The watch belongs to the workspace window and ends with it.
  app.add_window_listener("main",
                          [&presence](const platform::Window&, const platform::WindowEvent& event) {
                            if (event.kind == platform::WindowEventKind::Destroyed)
                              presence.work.stop_watch();
                          });
  return follows_session;
}

void handle_session_event(platform::App& app, platform::SessionEvent event) {
  auto& presence = platform::managed_state<Presence>(app);
  switch (event) {
    case platform::SessionEvent::Locked:
      presence.lock_told.store(true);
      if (!presence.locked.exchange(true)) publish_presence_change(app, presence);
      break;
    case platform::SessionEvent::Unlocked:
      presence.lock_told.store(true);
      if (presence.locked.exchange(false)) publish_presence_change(app, presence);
      break;
    case platform::SessionEvent::Suspending:
      if (!presence.sleeping.exchange(true)) publish_presence_change(app, presence);
      break;
    case platform::SessionEvent::Resumed:
      // Every resume is told, also one that finds the machine awake already.
      presence.sleeping.store(false);
      publish_presence_change(app, presence);
      break;
    case platform::SessionEvent::WatchFollows:
      presence.watch_follows_session.store(true);
      break;
    case platform::SessionEvent::WatchLost:
      // Until the watch finds the bus again, the heartbeat's poll is what sees a lock.
      presence.watch_follows_session.store(false);
      break;
  }
}

void publish_presence_change(platform::App& app, Presence& presence) {
  const bool away = is_away(presence);
  if (!away) {
    auto since = presence.active_since.lock();
    if (!since.broken()) *since = platform::monotonic_now();
  }
  presence.change_counter.fetch_add(1);
  presence.wake.notify_one();
  (void)app.emit_to_all_windows(kSessionLockChanged, platform::Json(away));
}

bool became_active_recently(Presence& presence) {
  auto since = presence.active_since.lock();
  if (since.broken() || !*since) return false;
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::seconds>(platform::monotonic_now() - **since);
  return elapsed < kRecentlyActiveWindow;
}

platform::Result<std::uint64_t> idle_seconds(platform::Window caller, Presence& presence) {
  return idle_seconds_from(caller, presence, platform::system_idle_time());
}

platform::Result<std::uint64_t> idle_seconds_from(const platform::Window& caller,
                                                  Presence& presence, platform::IdleTime& idle) {
  if (auto allowed = require_main(caller); !allowed) return allowed.error();
  if (became_active_recently(presence)) return std::uint64_t{0};
  const auto since_input = idle.since_last_input();
  if (!since_input) return platform::error(kIdleDetectionUnavailable);
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(*since_input).count());
}

platform::Result<PresenceStatus> session_presence(platform::Window caller, Presence& presence) {
  if (auto allowed = require_main(caller); !allowed) return allowed.error();
  // Each question while an away report is unconfirmed hurries the heartbeat.
  if (is_away(presence) && presence.confirmed_counter.load() != presence.change_counter.load()) {
    presence.wake.notify_one();
  }
  return PresenceStatus{presence.client_id, presence.locked.load(), presence.sleeping.load()};
}

}  // namespace teamloft
