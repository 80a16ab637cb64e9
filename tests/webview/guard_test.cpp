/*
 * Checks when a mutex that guards a value counts as broken: when an exception leaves the scope of
 * the guard holding it, and not after a normal release. A broken mutex can still be locked, and
 * its guard reports the state and gives access to the value.
 */
#include "platform/base/guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

TEST(BreakableMutex, ExceptionInsideTheHolderBreaksTheLock) {
  BreakableMutex<std::string> state("start");
  {
    auto guard = state.lock();
    EXPECT_FALSE(guard.broken());
    *guard = "changed";
  }
  EXPECT_FALSE(state.is_broken());

  EXPECT_THROW(
      {
        auto guard = state.lock();
        *guard = "half";
        throw std::runtime_error("holder failed");
      },
      std::runtime_error);
  // The throw came between two steps of the holder's work, so the value may be half changed; the
  // flag tells later holders.
  EXPECT_TRUE(state.is_broken());

  auto guard = state.lock();
  EXPECT_TRUE(guard.broken());
  // The value stays reachable for clean-up.
  EXPECT_EQ(*guard, "half");
}

TEST(BreakableMutex, GuardTakenDuringUnwindingOnlyBreaksOnItsOwnException) {
  BreakableMutex<int> state(0);
  struct TakesLockInDestructor {
    BreakableMutex<int>* state;
    ~TakesLockInDestructor() {
      // An exception is already in flight when the guard is taken and when it is released. Merely
      // asking whether one is in flight would break the lock here; what counts is one that starts
      // while the guard is held.
      auto guard = state->lock();  // taken while another exception unwinds
      ++*guard;
    }
  };
  try {
    TakesLockInDestructor holder{&state};
    throw std::runtime_error("unrelated");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(state.is_broken());
  EXPECT_EQ(*state.lock(), 1);
}

}  // namespace
}  // namespace platform
