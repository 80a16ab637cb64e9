// A mutex whose lock can be left "broken": a holder that leaves its critical section by an
// exception marks it, and every later holder can tell. The value stays reachable so that
// clean-up code can still release what it finds.
#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

namespace platform {

template <class T>
class BreakableMutex;

template <class T>
class [[nodiscard]] BreakableGuard {
 public:
  BreakableGuard(BreakableGuard&& other) noexcept
      : owner_(std::exchange(other.owner_, nullptr)),
        lock_(std::move(other.lock_)),
        exceptions_at_entry_(other.exceptions_at_entry_),
        was_broken_(other.was_broken_) {}
  BreakableGuard& operator=(BreakableGuard&&) = delete;

  ~BreakableGuard() {
    if (owner_ && lock_.owns_lock() && std::uncaught_exceptions() > exceptions_at_entry_) {
      owner_->broken_.store(true, std::memory_order_release);
    }
  }

  // True when an earlier holder left the lock broken (before this guard took it).
  bool broken() const { return was_broken_; }

  T& operator*() { return owner_->value_; }
  T* operator->() { return &owner_->value_; }
  const T& operator*() const { return owner_->value_; }
  const T* operator->() const { return &owner_->value_; }

  // Releases the lock early; the guard must not be used afterwards.
  void unlock() { lock_.unlock(); }

 private:
  friend class BreakableMutex<T>;
  explicit BreakableGuard(BreakableMutex<T>& owner)
      : owner_(&owner),
        lock_(owner.mutex_),
        exceptions_at_entry_(std::uncaught_exceptions()),
        was_broken_(owner.broken_.load(std::memory_order_acquire)) {}

  BreakableMutex<T>* owner_;
  std::unique_lock<std::mutex> lock_;
  int exceptions_at_entry_;
  bool was_broken_;
};

template <class T>
class BreakableMutex {
 public:
  template <class... Args>
  explicit BreakableMutex(Args&&... args) : value_(std::forward<Args>(args)...) {}

  BreakableMutex(const BreakableMutex&) = delete;
  BreakableMutex& operator=(const BreakableMutex&) = delete;

  BreakableGuard<T> lock() { return BreakableGuard<T>(*this); }
  bool is_broken() const { return broken_.load(std::memory_order_acquire); }

  // For tests and for code that detects a failure without an exception.
  void mark_broken() { broken_.store(true, std::memory_order_release); }

 private:
  friend class BreakableGuard<T>;
  std::mutex mutex_;
  std::atomic<bool> broken_{false};
  T value_;
};

}  // namespace platform
