// Lays out a perfect-hash table: every key gets its own slot, and one slot per key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/asset_table.h"
#include "platform/base/result.h"

namespace asset_table_gen {

struct HashLayout {
  std::uint64_t seed = 0;
  std::vector<platform::Displacement> displacements;
  std::vector<std::size_t> slot_of_key;  // slot of keys[i]
};

// Hash and displace: keys are grouped into buckets of about four; the largest buckets are placed
// first, each with the first displacement that puts all its keys into free slots. When a bucket
// finds none, the whole layout is tried again with the next seed. `keys` must be distinct.
platform::Result<HashLayout> lay_out(const std::vector<std::string>& keys);

}  // namespace asset_table_gen
