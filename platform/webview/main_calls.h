// Calls from other threads that wait for the main thread's answer. Once the event loop has
// ended, nothing answers them any more: every call still waiting is let go, and later calls
// fail at once, so that no thread waits for a loop that has ended.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

class MainCalls;

// One waiting call. Its work runs on the main thread at most once, and only while the caller
// still waits.
class MainCall {
 public:
  virtual ~MainCall() = default;

 protected:
  friend class MainCalls;
  // On the main thread, before the work: false when the caller has been let go.
  bool begin();
  // After the work (or when it cannot run): wakes the caller.
  void finish();
  // Blocks the caller until the work has run or the call has been let go; true when it ran.
  bool wait();

 private:
  void abandon();
  std::mutex mutex_;
  std::condition_variable done_;
  enum class Stage { Waiting, Running, Done, Abandoned } stage_ = Stage::Waiting;
};

// The value of one call, kept until the caller reads it.
template <class R>
class MainCallOf final : public MainCall {
 public:
  using Stored = std::conditional_t<std::is_void_v<R>, std::monostate, R>;
  template <class F>
  void run(F& work) {
    if (!begin()) return;
    if constexpr (std::is_void_v<R>) {
      work();
      value_.emplace();
    } else {
      value_.emplace(work());
    }
    finish();
  }
  // The work's value, or nothing when the loop ended first.
  std::optional<Stored> take() {
    if (!wait()) return std::nullopt;
    return std::move(value_);
  }

 private:
  std::optional<Stored> value_;
};

class MainCalls {
 public:
  // Registers a call; false once the loop has ended.
  bool add(const std::shared_ptr<MainCall>& call);
  void remove(const std::shared_ptr<MainCall>& call);
  // The loop has ended: every waiting call is let go and new ones are refused.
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
