#include "platform/base/large_buffers.h"

#include <malloc.h>

namespace platform {

void keep_large_buffers_on_heap() {
  constexpr int kLargestOnHeap = 16 << 20;
  // Free memory at the top of the heap is returned to the system only beyond this much, so
  // the next large buffer reuses pages that are already there.
  constexpr int kKeptFree = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestOnHeap);
  mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

}  // namespace platform
