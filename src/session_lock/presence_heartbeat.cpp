// The presence heartbeat: after each wake-up, or 15 s after the wait began, it reports the
// session's state to the service while the user is away or while the last change is unreported.
#include <memory>
#include <mutex>
#include <utility>

#include "platform/url/url.h"
#include "src/collaboration/collaboration.h"
#include "src/session_lock/session_presence.h"

namespace teamloft {
namespace {

// One wait for a wake-up bounded by a period: whichever ends first decides.
struct WakeRace {
  std::mutex mutex;
  bool decided = false;
  bool timed_out = false;
  // Set when the wake-up waiter consumed a wake-up, even after the period had decided.
  bool woken = false;
  platform::Notifier decided_signal;

  void finish(bool by_wake) {
    {
      std::lock_guard lock(mutex);
      if (by_wake) woken = true;
      if (decided) return;
      decided = true;
      timed_out = !by_wake;
    }
    decided_signal.notify_one();
  }
};

// The awaitable is made before the task starts, so the task never touches the notifier itself.
platform::Task<void> then_finish(platform::Task<void> wait, std::shared_ptr<WakeRace> race,
                                 bool by_wake) {
  co_await std::move(wait);
  race->finish(by_wake);
}

struct AbortOnExit {
  platform::TaskHandle first;
  platform::TaskHandle second;
  ~AbortOnExit() {
    platform::abort_task(first);
    platform::abort_task(second);
  }
};

// Waits until `wake` is signalled or `period` has passed since the wait began. A wake-up that
// arrives while the period ends is not lost: it stays pending for the next wait.
platform::Task<void> wait_for_wake(platform::Notifier& wake, platform::Clock::duration period) {
  auto race = std::make_shared<WakeRace>();
  AbortOnExit helpers{platform::spawn_task(then_finish(wake.notified(), race, true)),
                      platform::spawn_task(then_finish(platform::sleep_for(period), race, false))};
  co_await race->decided_signal.notified();
  platform::abort_task(helpers.first);
  co_await platform::await_task(helpers.first);
  bool restore = false;
  {
    std::lock_guard lock(race->mutex);
    restore = race->timed_out && race->woken;
  }
  if (restore) wake.notify_one();
}

// One report of the away flag; true when the service accepted it. Every failure ends the
// cycle silently: the next cycle tries again.
platform::Task<bool> report_presence(platform::App& app, std::string client_id, bool away,
                                     collaboration::ServiceClientSettings settings) {
  auto session = collaboration::signed_in_session(
      platform::managed_state<collaboration::CollaborationState>(app));
  if (!session || !session->organization_id) co_return false;
  auto client = collaboration::build_service_client(settings);
  if (!client) co_return false;
  auto url = platform::parse_url(session->base + std::string(kSessionLockPath));
  if (!url) co_return false;

  platform::Json body = platform::Json::object();
  body["clientId"] = std::move(client_id);
  body["locked"] = away;
  collaboration::ServiceRequest request;
  request.method = "POST";
  request.url = std::move(*url);
  request.headers.emplace_back("Authorization", "Bearer " + session->token);
  request.json_body = platform::write_json(body);
  if (!collaboration::is_sendable_request(request)) co_return false;

  auto answer = co_await client->send(std::move(request));
  if (!answer) co_return false;
  auto value = co_await collaboration::read_service_response(std::move(*answer));
  co_return value.ok();
}

}  // namespace

platform::Task<void> run_presence_heartbeat(platform::App& app, bool watch_installed,
                                            PresenceEnvironment environment) {
  auto& presence = platform::managed_state<Presence>(app);
  std::uint64_t last_sent = 0;
  for (;;) {
    co_await wait_for_wake(presence.wake, kHeartbeatPeriod);
    if (!watch_installed) {
      // Without the watch, this poll is the only way a lock is seen; suspend and resume are not.
      auto* monitor = environment.monitor;
      const auto lock = co_await platform::run_blocking([monitor] { return monitor->read_lock(); });
      if (lock) {
        const bool locked = *lock == platform::SessionLock::Locked;
        if (presence.locked.load() != locked) {
          presence.locked.store(locked);
          publish_presence_change(app, presence);
        }
      }
    }
    // Read before the report, so a change that arrives during it is reported next cycle.
    const std::uint64_t count = presence.change_counter.load();
    const bool away = presence.locked.load() || presence.sleeping.load();
    if (!away && last_sent == count) continue;
    if (co_await report_presence(app, presence.client_id, away, environment.client)) {
      last_sent = count;
      presence.confirmed_counter.store(count);
    }
  }
}

}  // namespace teamloft
