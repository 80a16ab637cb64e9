// How the process allocates large, short-lived buffers (served assets, channel messages).
#pragma once

namespace platform {

// Keeps buffers of up to 16 MiB on the heap and freed memory mapped for reuse, instead of
// mapping and unmapping each large buffer. A served asset is one fresh buffer per request:
// mapped afresh, every page of it faults in again, which costs more than decoding it.
// Call once, at the start of the process.
void keep_large_buffers_on_heap();

}  // namespace platform
