// Runs a coroutine on the runtime and blocks the test until it ends, failing after a catch-all
// deadline instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "platform/runtime/runtime.h"

namespace teamloft::testing {

template <class F>
auto run_task(F make) -> typename decltype(make())::value_type {
  using T = typename decltype(make())::value_type;
  std::promise<T> result;
  auto future = result.get_future();
  auto task = platform::spawn_task(
      [&result, make]() -> platform::Task<void> { result.set_value(co_await make()); });
  if (future.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    platform::abort_task(task);
    platform::join_task_blocking(task);
    ADD_FAILURE() << "task did not end within 60 s";
    throw std::runtime_error("task did not end");
  }
  platform::join_task_blocking(task);
  return future.get();
}

}  // namespace teamloft::testing
