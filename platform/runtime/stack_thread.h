// Work that needs a deep stack (building the compiled-in configuration walks large nested
// values) runs on a thread of its own with the stack it asks for.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/base/result.h"

namespace platform {

// Runs `work` on a new thread named `name` with a stack of `stack_bytes`, and waits for it. An
// exception that escapes `work` is rethrown here. Fails only when the thread cannot be made.
Result<void> run_on_thread_with_stack(const std::string& name, std::size_t stack_bytes,
                                      std::function<void()> work);

}  // namespace platform
