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

// What ends the heartbeat's waits: wake-ups of the presence notifier, taken by a task of their own
// so that one given while the heartbeat reports is kept, and the ends of the waits' periods. A
// period that ends after its wait is over changes nothing.
struct WaitSignals {
  std::mutex mutex;
  bool woken = false;
  std::uint64_t wait_number = 0;
  bool period_over = false;
  platform::Notifier changed;
};

// Runs for as long as the heartbeat. Tasks here are never aborted while they could be finishing:
// this one and the heartbeat never finish on their own, and a period's task is left to end.
platform::Task<void> forward_wakeups(platform::Notifier& wake,
                                     std::shared_ptr<WaitSignals> signals) {
  for (;;) {
    co_await wake.notified();
    {
      std::lock_guard lock(signals->mutex);
      signals->woken = true;
    }
    signals->changed.notify_one();
  }
}

platform::Task<void> end_period(std::shared_ptr<WaitSignals> signals, std::uint64_t wait_number,
                                platform::Clock::time_point deadline) {
  co_await platform::sleep_until(deadline);
  {
    std::lock_guard lock(signals->mutex);
    if (signals->wait_number != wait_number) co_return;
    signals->period_over = true;
  }
  signals->changed.notify_one();
}

// Waits until a wake-up arrives (or one is pending) or `period` has passed since the wait began.
// The period's end is a task of presence's own, so it ends with presence.
platform::Task<void> wait_for_wake(PresenceWork& work, std::shared_ptr<WaitSignals> signals,
                                   platform::Clock::duration period) {
  const auto deadline = platform::monotonic_now() + period;
  std::uint64_t wait_number = 0;
  {
    std::lock_guard lock(signals->mutex);
    wait_number = ++signals->wait_number;
    signals->period_over = false;
    if (std::exchange(signals->woken, false)) co_return;
  }
  work.keep_task(platform::spawn_task(end_period(signals, wait_number, deadline)));
  for (;;) {
    co_await signals->changed.notified();
    std::lock_guard lock(signals->mutex);
    if (std::exchange(signals->woken, false) || signals->period_over) co_return;
  }
}

// One report of the away flag; true when the service accepted it. Every failure ends the
// cycle silently: the next cycle tries again.
platform::Task<bool> report_presence(platform::App& app, std::string client_id, bool away,
                                     PresenceSender send) {
  auto session = collaboration::signed_in_session(
      platform::managed_state<collaboration::CollaborationState>(app));
  if (!session || !session->organization_id) co_return false;
  platform::Json body = platform::Json::object();
  body["clientId"] = std::move(client_id);
  body["locked"] = away;
  co_return co_await send(std::move(*session), platform::write_json(body));
}

}  // namespace

platform::Task<bool> post_session_lock(collaboration::Session session, std::string json_body,
                                       collaboration::ServiceClientSettings settings) {
  auto client = collaboration::build_service_client(settings);
  if (!client) co_return false;
  auto url = platform::parse_url(session.base + std::string(kSessionLockPath));
  if (!url) co_return false;
  auto request = collaboration::make_service_request("POST", std::move(*url), session.token,
                                                     std::move(json_body));
  if (!collaboration::is_sendable_service_request(request)) co_return false;

  auto answer = co_await client->send(std::move(request));
  if (!answer) co_return false;
  auto value = co_await collaboration::read_service_response(std::move(*answer));
  co_return value.ok();
}

platform::Task<void> run_presence_heartbeat(platform::App& app, PresenceEnvironment environment) {
  auto& presence = platform::managed_state<Presence>(app);
  auto signals = std::make_shared<WaitSignals>();
  presence.work.keep_task(platform::spawn_task(forward_wakeups(presence.wake, signals)));
  std::uint64_t last_sent = 0;
  for (;;) {
    co_await wait_for_wake(presence.work, signals, kHeartbeatPeriod);
    if (!presence.watch_follows_session.load()) {
      // Without the watch, this poll is the only way a lock is seen; suspend and resume are not.
      const auto lock = co_await read_lock_in_background(environment.monitor);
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
    if (co_await report_presence(app, presence.client_id, away, environment.send)) {
      last_sent = count;
      presence.confirmed_counter.store(count);
    }
  }
}

}  // namespace teamloft
