/*
 * Simulates a session monitor with one block of state behind a mutex: the lock state, the reach
 * given to new watches and a single listener slot. `watch` fills the slot and returns an object
 * whose destruction empties it; `send` calls the listener on the thread of the test. The monitor
 * and each watch's stop callback share ownership of the block, so a watch can still be destroyed
 * after the monitor.
 */
#include "platform/system/fake/fake_session_monitor.h"

namespace platform {

struct FakeSessionMonitor::Shared {
  mutable std::mutex mutex;
  std::optional<SessionLock> lock = SessionLock::Unlocked;
  WatchReach reach = WatchReach::SessionAndPower;
  int reads = 0;
  // The listener of the running watch, and whether it follows the session's own events.
  std::optional<Listener> listener;
  bool follows_session = false;
};

namespace {

class FakeWatch final : public SessionWatch {
 public:
  FakeWatch(std::function<void()> stop, bool follows) : stop_(std::move(stop)), follows_(follows) {}
  ~FakeWatch() override { stop_(); }
  bool follows_session() const override { return follows_; }

 private:
  std::function<void()> stop_;
  // Fixed when the watch is made: a later WatchLost or WatchFollows changes the shared flag, not
  // this answer.
  bool follows_;
};

}  // namespace

FakeSessionMonitor::FakeSessionMonitor() : shared_(std::make_shared<Shared>()) {}

std::optional<SessionLock> FakeSessionMonitor::read_lock() {
  std::lock_guard lock(shared_->mutex);
  ++shared_->reads;
  return shared_->lock;
}

std::unique_ptr<SessionWatch> FakeSessionMonitor::watch(Listener listener) {
  std::lock_guard lock(shared_->mutex);
  if (shared_->reach == WatchReach::Nothing) return nullptr;
  shared_->listener = std::move(listener);
  shared_->follows_session = shared_->reach == WatchReach::SessionAndPower;
  auto shared = shared_;
  return std::make_unique<FakeWatch>(
      [shared] {
        std::lock_guard lock(shared->mutex);
        shared->listener.reset();
      },
      shared_->follows_session);
}

void FakeSessionMonitor::set_lock(std::optional<SessionLock> lock) {
  std::lock_guard guard(shared_->mutex);
  shared_->lock = lock;
}

void FakeSessionMonitor::set_watch_reach(WatchReach reach) {
  std::lock_guard lock(shared_->mutex);
  shared_->reach = reach;
}

bool FakeSessionMonitor::send(SessionEvent event) {
  // The lock stays held while the listener runs, so the listener must not call this monitor or
  // destroy its watch: the mutex is not recursive.
  std::lock_guard lock(shared_->mutex);
  if (!shared_->listener) return false;
  // Only these two events depend on following the session. With PowerOnly, Locked is refused until
  // a WatchFollows has been sent.
  const bool session_event = event == SessionEvent::Locked || event == SessionEvent::Unlocked;
  if (session_event && !shared_->follows_session) return false;
  // As the real watch does when it loses the bus and when it finds the session again.
  if (event == SessionEvent::WatchLost) shared_->follows_session = false;
  if (event == SessionEvent::WatchFollows) shared_->follows_session = true;
  (*shared_->listener)(event);
  return true;
}

int FakeSessionMonitor::read_count() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->reads;
}

bool FakeSessionMonitor::watching() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->listener.has_value();
}

}  // namespace platform
