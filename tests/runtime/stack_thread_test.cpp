// Work on a thread with a stack of its own size.
#include "platform/runtime/stack_thread.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <stdexcept>
#include <thread>

namespace platform {
namespace {

TEST(StackThread, RunsTheWorkOnANewThreadWithTheStackAskedFor) {
  const auto caller = std::this_thread::get_id();
  std::thread::id worker;
  std::size_t stack_bytes = 0;
  auto made = run_on_thread_with_stack("deep-work", 8u << 20, [&] {
    worker = std::this_thread::get_id();
    pthread_attr_t attributes;
    // Asks about the running thread itself, not the defaults for new threads; the call fills an
    // attribute object that must be destroyed afterwards.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack_bytes);
    pthread_attr_destroy(&attributes);
  });
  ASSERT_TRUE(made.ok());
  EXPECT_NE(worker, caller);
  // A lower bound of 8 MiB (8388608 bytes), so a stack rounded up still passes. The read needs the
  // call to return only after the work has ended.
  EXPECT_GE(stack_bytes, 8u << 20);
}

TEST(StackThread, AnEscapingExceptionReachesTheCaller) {
  EXPECT_THROW(
      (void)run_on_thread_with_stack("failing", 1u << 20, [] { throw std::runtime_error("no"); }),
      std::runtime_error);
}

}  // namespace
}  // namespace platform
