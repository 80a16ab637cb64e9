// A session monitor for tests: the lock state is set by the test, and the test sends the events
// that a running watch delivers, from its own thread as the real back end does from its own.
#pragma once

#include <mutex>

#include "platform/system/session_monitor.h"

namespace platform {

class FakeSessionMonitor final : public SessionMonitor {
 public:
  // What a new watch manages to follow.
  enum class WatchReach { SessionAndPower, PowerOnly, Nothing };

  FakeSessionMonitor();

  std::optional<SessionLock> read_lock() override;
  std::unique_ptr<SessionWatch> watch(Listener listener) override;

  void set_lock(std::optional<SessionLock> lock);
  void set_watch_reach(WatchReach reach);
  // Delivers `event` to the running watch, if there is one and it follows that kind of event;
  // false when nothing received it. WatchLost and WatchFollows also stop and start the watch's
  // following of the session, as the bus going and coming back does.
  bool send(SessionEvent event);

  int read_count() const;
  bool watching() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform
