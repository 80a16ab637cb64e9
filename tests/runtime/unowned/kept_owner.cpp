// Compiles: the owner of each start is kept, or the start says it has none.
#include "platform/runtime/runtime.h"

platform::Task<void> work() {
  co_return;
}

void start_kept() {
  auto owner = platform::spawn_task(work());
  platform::spawn_detached(work());
}
