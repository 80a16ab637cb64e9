// The user's session as the presence of this process sees it: whether this process's session is
// locked, and notifications when it locks or unlocks and when the machine suspends or resumes.
// Program code never sees the back end (logind over D-Bus on Linux, a double in tests).
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace platform {

enum class SessionLock { Locked, Unlocked };

enum class SessionEvent {
  Locked,
  Unlocked,
  Suspending,
  Resumed,
  // The watch now follows lock and unlock of this process's session (it found the session, or
  // found it again after losing the bus); the session's lock state follows.
  WatchFollows,
  // The watch lost the bus and no longer follows the session; it tries again by itself.
  WatchLost,
};

// A running watch; destroying it stops the notifications (none arrives after the destructor).
class SessionWatch {
 public:
  virtual ~SessionWatch() = default;
  // Whether lock and unlock of this process's own session are followed now. When they are not
  // (the bus or the session has not been found yet, or the bus was lost), suspend and resume
  // may still be. Changes are told as WatchFollows and WatchLost.
  virtual bool follows_session() const = 0;
};

class SessionMonitor {
 public:
  using Listener = std::function<void(SessionEvent)>;

  virtual ~SessionMonitor() = default;

  // The lock state of this process's session now, or nothing when it cannot be told. Blocks for
  // a short, bounded time.
  virtual std::optional<SessionLock> read_lock() = 0;
  // Starts delivering events on a thread of the back end: lock changes of this process's session
  // only (other sessions are ignored), the machine's suspend and resume, and whether the session
  // is followed. Returns at once, without waiting for the system; nothing when no watch at all
  // can be made.
  virtual std::unique_ptr<SessionWatch> watch(Listener listener) = 0;
};

// The monitor of the system this process runs on, kept for the whole process.
SessionMonitor& system_session_monitor();

}  // namespace platform
