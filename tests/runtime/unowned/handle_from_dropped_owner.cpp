// Must not compile: a bare handle taken from an owner that goes at once.
#include "platform/runtime/runtime.h"

platform::Task<void> work() {
  co_return;
}

platform::TaskHandle start_without_owner() {
  platform::TaskHandle handle = platform::spawn_task(work());
  return handle;
}
