// A lane: one thread of its own for the calls to one peer (a system service over D-Bus, a
// server on a socket), so that a peer that never answers holds up only its own kind of work and
// never the blocking pool or the runtime. Its queue is bounded: a call beyond the bound is
// refused at once instead of piling up behind a silent peer.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <boost/asio/thread_pool.hpp>

#include "platform/runtime/runtime.h"

namespace platform {

// Made once per peer with `new` and kept for the process (it has no destructor): a call stuck
// in its peer is never waited for, not even by the end of the process.
class Lane {
 public:
  // `capacity`: the calls queued or running at once, at least one.
  Lane(std::string name, std::size_t capacity);
  ~Lane() = delete;
  Lane(const Lane&) = delete;
  Lane& operator=(const Lane&) = delete;

  // What a call gives back: its value, or nothing when it was refused; for a call without a
  // value, whether it ran.
  template <class R>
  using Outcome = std::conditional_t<std::is_void_v<R>, bool, std::optional<R>>;

  // Runs `work` on the lane's thread, as `run_on` does: an aborted caller ends at its wait and
  // the call is abandoned where it runs. Refused at once when the lane already holds `capacity`
  // calls.
  template <class F>
  auto run(F work) -> Task<Outcome<std::invoke_result_t<F&>>> {
    using R = std::invoke_result_t<F&>;
    Admission admitted = admit();
    if (!admitted) co_return Outcome<R>();
    // The admission goes with the call, and ends with it wherever it ends.
    auto call = run_on(
        thread_.get_executor(),
        [admitted = std::move(admitted), work = std::move(work)]() mutable -> R { return work(); });
    if constexpr (std::is_void_v<R>) {
      co_await std::move(call);
      co_return true;
    } else {
      co_return co_await std::move(call);
    }
  }

  // The calls queued or running now.
  std::size_t load() const { return held_.load(); }

 private:
  // One call's place in the lane, given back when it goes.
  class Admission {
   public:
    explicit Admission(std::atomic<std::size_t>* held) : held_(held) {}
    Admission(Admission&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
    Admission& operator=(Admission&&) = delete;
    ~Admission() {
      if (held_) held_->fetch_sub(1);
    }
    explicit operator bool() const { return held_ != nullptr; }

   private:
    std::atomic<std::size_t>* held_;
  };
  Admission admit();

  boost::asio::thread_pool thread_{1};
  const std::size_t capacity_;
  std::atomic<std::size_t> held_{0};
};

}  // namespace platform
