// A benchmark program's main that prints, after the usual table, each measured figure beside
// its floor and the ratio of the two medians.
#pragma once

#include <string>

namespace bench {

// Registers a pair: the benchmark named `measured` (as the table names it, without the
// aggregate suffix) is compared with the benchmark named `floor`.
bool compare_with_floor(std::string measured, std::string floor);

}  // namespace bench

#define TL_BENCH_CONCAT_(a, b) a##b
#define TL_BENCH_CONCAT(a, b) TL_BENCH_CONCAT_(a, b)
// At namespace scope: TL_COMPARE_WITH_FLOOR("BM_Serve", "BM_FloorDecode");
#define TL_COMPARE_WITH_FLOOR(measured, floor)                              \
  [[maybe_unused]] static const bool TL_BENCH_CONCAT(tl_ratio_, __LINE__) = \
      ::bench::compare_with_floor(measured, floor)
