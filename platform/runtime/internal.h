// Inside the runtime, shared by its files: the activity count and the hand-back of a completed
// wait. Also for platform code that runs work on threads of its own (name lookups): such work
// holds an ActivityToken so that the virtual clock does not jump over it.
#pragma once

#include <cstdint>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/system/error_code.hpp>

namespace platform::detail {

using WaitHandler = boost::asio::any_completion_handler<void(boost::system::error_code)>;

// Resumes the waiter on its own executor, never inside the caller. `from_cancellation`: called by
// the waiter's cancellation handler, which must not be cleared while it runs.
void complete(WaitHandler handler, boost::system::error_code ec, bool from_cancellation = false);

// The work queued or running on the runtime (task steps, wake-ups on their way, blocking jobs).
// The virtual clock only moves while the count is zero.
void activity_begin();
void activity_end();
std::uint64_t activity_count();
// Grows by one at every activity_begin: an unchanged value over a pause means nothing started.
std::uint64_t activity_generation();

// Holds one unit of activity from its construction (or move) until its destruction.
class ActivityToken {
 public:
  ActivityToken() { activity_begin(); }
  ActivityToken(ActivityToken&& other) noexcept : live_(other.live_) { other.live_ = false; }
  ActivityToken(const ActivityToken&) = delete;
  ActivityToken& operator=(const ActivityToken&) = delete;
  ActivityToken& operator=(ActivityToken&&) = delete;
  ~ActivityToken() {
    if (live_) activity_end();
  }

 private:
  bool live_ = true;
};

}  // namespace platform::detail
