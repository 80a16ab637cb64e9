// This process's presence towards the collaboration service.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/base/guard.h"
#include "platform/runtime/runtime.h"

namespace teamloft {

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
};

}  // namespace teamloft
