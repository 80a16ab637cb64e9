// The user's session as the presence of this process sees it: whether this process's session is
// locked, and notifications when it locks or unlocks and when the machine suspends or resumes.
// Program code never sees the back end (logind over D-Bus on Linux, a double in tests).
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace platform {

enum class SessionLock { Locked, Unlocked };

enum class SessionEvent { Locked, Unlocked, Suspending, Resumed };

// A running watch; destroying it stops the notifications (none arrives after the destructor).
class SessionWatch {
 public:
  virtual ~SessionWatch() = default;
  // Whether lock and unlock of this process's own session are followed. When they are not
  // (the session could not be found), suspend and resume may still be.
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
  // only (other sessions are ignored), and the machine's suspend and resume. Nothing when no
  // notification at all could be arranged.
  virtual std::unique_ptr<SessionWatch> watch(Listener listener) = 0;
};

// The monitor of the system this process runs on, kept for the whole process.
SessionMonitor& system_session_monitor();

}  // namespace platform
