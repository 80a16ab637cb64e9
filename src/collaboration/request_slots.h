// A bound on how many of the page's service requests run at once. A request beyond it waits in
// line for a slot, first come first served, for no longer than its own time-out.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/runtime/runtime.h"

namespace teamloft::collaboration {

// Six, as many as a browser opens to one site at once: the page was written for that, and six
// answers at the body limit, parsed and turned into text, stay within a few hundred megabytes.
inline constexpr std::size_t kPageRequestSlots = 6;

class RequestSlots {
  struct Shared {
    std::mutex mutex;
    std::size_t free = 0;
    platform::Notifier released;
  };

 public:
  // Holds one slot until it is dropped.
  class Lease {
   public:
    explicit Lease(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
    Lease(Lease&&) noexcept = default;
    Lease& operator=(Lease&&) noexcept = delete;
    Lease(const Lease&) = delete;
    ~Lease();

   private:
    std::shared_ptr<Shared> shared_;
  };

  explicit RequestSlots(std::size_t count);

  // A slot, or nothing when `deadline` passes first (or the task is aborted while it waits).
  platform::Task<std::optional<Lease>> acquire(platform::Clock::time_point deadline);

  std::size_t free() const;

 private:
  // Takes a free slot: nothing when none is free, else whether another one is still free.
  static std::optional<bool> take_slot(Shared& shared);

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// The slots of the page's requests, one set for the process.
RequestSlots& page_request_slots();

}  // namespace teamloft::collaboration
