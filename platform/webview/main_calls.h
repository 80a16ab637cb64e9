// Steps that tasks hand to the main thread and await. The awaiting task holds no thread while
// its step waits in the event loop's queue: it is resumed on its own executor once the step has
// run. Once the event loop has ended, nothing runs them any more: every step still waiting is
// released (its task resumes with nothing), and later steps fail at once, so that no task waits
// for a loop that has ended.
#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/runtime/runtime.h"

namespace platform {

class MainCalls;

// One waiting step. Its work runs on the main thread at most once, and not after it was
// released.
class MainCall {
 public:
  virtual ~MainCall() = default;
  // The task's side of the wait; set before the step is posted.
  void set_waiter(std::shared_ptr<detail::JobWait> waiter) { waiter_ = std::move(waiter); }

 protected:
  friend class MainCalls;
  // On the main thread, before the work: false when the step has been released.
  bool begin();
  // After the work: resumes the awaiting task.
  void finish();

 private:
  void release();
  std::mutex mutex_;
  std::shared_ptr<detail::JobWait> waiter_;
  enum class Stage { Waiting, Running, Done, Released } stage_ = Stage::Waiting;
};

// The value of one step, kept until its task reads it.
template <class R>
class MainCallOf final : public MainCall {
 public:
  using Stored = std::conditional_t<std::is_void_v<R>, std::monostate, R>;
  template <class F>
  void run(F& work) noexcept {
    if (!begin()) return;
    try {
      if constexpr (std::is_void_v<R>) {
        work();
        value_.emplace();
      } else {
        value_.emplace(work());
      }
    } catch (...) {
      failure_ = std::current_exception();
    }
    finish();
  }
  // After the wait: the work's value, or nothing when the step was released before it ran. An
  // exception the work threw is thrown here, in the task.
  std::optional<Stored> take() {
    if (failure_) std::rethrow_exception(failure_);
    return std::move(value_);
  }

 private:
  std::optional<Stored> value_;
  std::exception_ptr failure_;
};

class MainCalls {
 public:
  // Registers a step; once the loop has ended, releases it instead and answers false.
  bool add(const std::shared_ptr<MainCall>& call);
  void remove(const std::shared_ptr<MainCall>& call);
  // The loop has ended: every waiting step is released and new ones are refused.
  void close();
  // A new loop runs (tests run the loop more than once).
  void open();
  // Whether the loop has ended, for callers that post without waiting.
  bool closed();

 private:
  std::mutex mutex_;
  bool closed_ = false;
  std::set<std::shared_ptr<MainCall>> waiting_;
};

}  // namespace platform
