// Must not compile: the owner of the start is dropped where it is made.
#include "platform/runtime/runtime.h"

platform::Task<void> work() {
  co_return;
}

void start_dropped() {
  platform::spawn_task(work());
}
