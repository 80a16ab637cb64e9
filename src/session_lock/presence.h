// This process's presence towards the collaboration service.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/guard.h"
#include "platform/runtime/owned.h"
#include "platform/runtime/runtime.h"
#include "platform/system/session_monitor.h"

namespace teamloft {

// The background work of presence: the session watch and the heartbeat's tasks. They end when
// this does, or at quit through `end`, so none of them outlives the state whose fields they use.
class PresenceWork {
 public:
  PresenceWork() = default;
  PresenceWork(const PresenceWork&) = delete;
  PresenceWork& operator=(const PresenceWork&) = delete;
  ~PresenceWork() { end(); }

  void keep_watch(std::unique_ptr<platform::SessionWatch> watch) {
    std::lock_guard lock(mutex_);
    watch_ = std::move(watch);
  }
  void stop_watch() {
    std::unique_ptr<platform::SessionWatch> watch;
    {
      std::lock_guard lock(mutex_);
      watch = std::move(watch_);
    }
  }
  // A task that runs for the life of the state, or until it ends by itself.
  void keep_task(platform::OwnedTask task) { tasks_.keep(std::move(task)); }
  // Stops the watch and ends every task, waiting for them.
  void end() {
    stop_watch();
    tasks_.end_all();
  }

 private:
  std::mutex mutex_;
  std::unique_ptr<platform::SessionWatch> watch_;
  platform::BackgroundWork tasks_;
};

struct Presence {
  explicit Presence(std::string id) : client_id(std::move(id)) {}

  const std::string client_id;  // version 4 UUID, made once per process
  platform::BreakableMutex<std::optional<platform::Clock::time_point>> active_since;
  std::atomic<std::uint64_t> change_counter{0};
  // Differs from the change counter from the first moment, so the first report is sent.
  std::atomic<std::uint64_t> confirmed_counter{std::numeric_limits<std::uint64_t>::max()};
  platform::Notifier wake;
  std::atomic<bool> locked{false};
  std::atomic<bool> sleeping{false};
  // The session watch follows this session's lock and unlock; while it does not (never
  // installed, the bus lost), the heartbeat polls the lock state instead.
  std::atomic<bool> watch_follows_session{false};
  // Set once the watch has told a lock or unlock: the lock read at start, which may answer
  // later, then no longer stands.
  std::atomic<bool> lock_told{false};
  // The last member: it is destroyed first, so the watch and the heartbeat have stopped before
  // any field above goes.
  PresenceWork work;
};

}  // namespace teamloft
