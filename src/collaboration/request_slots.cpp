#include "src/collaboration/request_slots.h"

#include <utility>
#include <variant>

#include <boost/asio/experimental/awaitable_operators.hpp>

namespace teamloft::collaboration {

RequestSlots::Lease::~Lease() {
  if (!shared_) return;
  {
    std::lock_guard lock(shared_->mutex);
    ++shared_->free;
  }
  shared_->released.notify_one();
}

RequestSlots::RequestSlots(std::size_t count) {
  shared_->free = count;
}

platform::Task<std::optional<RequestSlots::Lease>> RequestSlots::acquire(
    platform::Clock::time_point deadline) {
  using namespace boost::asio::experimental::awaitable_operators;
  auto shared = shared_;
  for (;;) {
    if (auto more_free = take_slot(*shared)) {
      // A wake-up stands for one released slot; when two were released before anyone woke,
      // the second is passed on here.
      if (*more_free) shared->released.notify_one();
      co_return Lease(shared);
    }
    if (platform::monotonic_now() >= deadline) co_return std::nullopt;
    auto woken = co_await (shared->released.notified() || platform::sleep_until(deadline));
    // A wake-up that arrived as the deadline won goes to the next in line.
    if (woken.index() == 1) shared->released.notify_one();
  }
}

std::optional<bool> RequestSlots::take_slot(Shared& shared) {
  std::lock_guard lock(shared.mutex);
  if (shared.free == 0) return std::nullopt;
  --shared.free;
  return shared.free > 0;
}

std::size_t RequestSlots::free() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->free;
}

RequestSlots& page_request_slots() {
  static RequestSlots slots(kPageRequestSlots);
  return slots;
}

}  // namespace teamloft::collaboration
