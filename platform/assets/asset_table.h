// The embedded asset table: a perfect-hash table laid out at build time (tools/asset_table_gen)
// and kept in the executable's read-only data. This header is shared by the generator and the
// program, so both hash a key in exactly the same way.
//
// Lookup: one hash of the key gives a bucket and two slot terms; the bucket's displacement turns
// the terms into the one slot the key can occupy; the slot's stored key is compared once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

struct KeyHash {
  std::uint32_t bucket;
  std::uint32_t first;
  std::uint32_t step;
};

// The finaliser of MurmurHash3: spreads every input bit over the whole word, so the FNV-1a state
// of similar keys (paths that differ in one letter) ends up far apart.
constexpr std::uint64_t mix64(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// One pass over the key's bytes; the three parts are derived from that pass alone.
constexpr KeyHash hash_key(std::string_view key, std::uint64_t seed) {
  std::uint64_t state = 0xcbf29ce484222325ULL ^ mix64(seed + 0x9e3779b97f4a7c15ULL);
  for (const char c : key) {
    state ^= static_cast<unsigned char>(c);
    state *= 0x100000001b3ULL;
  }
  const std::uint64_t a = mix64(state);
  const std::uint64_t b = mix64(a ^ 0x9e3779b97f4a7c15ULL);
  return {static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(a),
          static_cast<std::uint32_t>(b >> 32)};
}

// Chosen per bucket at build time so that the bucket's keys land in free, distinct slots.
struct Displacement {
  std::uint32_t scale;
  std::uint32_t offset;
};

constexpr std::size_t slot_for(const KeyHash& hash, Displacement displacement,
                               std::size_t slot_count) {
  const std::uint64_t position = std::uint64_t{hash.first} +
                                 std::uint64_t{displacement.scale} * hash.step +
                                 displacement.offset;
  return static_cast<std::size_t>(position % slot_count);
}

struct PerfectHashLayout {
  std::uint64_t seed = 0;
  std::span<const Displacement> displacements;
};

// The one slot `key` can occupy, when that slot holds `key`; otherwise nothing. `Slot` has a
// `key` member of type std::string_view.
template <class Slot>
constexpr const Slot* find_slot(const PerfectHashLayout& layout, std::span<const Slot> slots,
                                std::string_view key) {
  if (slots.empty() || layout.displacements.empty()) return nullptr;
  const KeyHash hash = hash_key(key, layout.seed);
  const Displacement displacement = layout.displacements[hash.bucket % layout.displacements.size()];
  const Slot& slot = slots[slot_for(hash, displacement, slots.size())];
  return slot.key == key ? &slot : nullptr;
}

// One file of the web interface: its key ("/"-separated path with one leading "/"), its Brotli
// stream and the size of the file, which the one-shot decoder needs for its output buffer.
struct AssetEntry {
  std::string_view key;
  std::string_view compressed;
  std::size_t size = 0;
};

// The script sources that the inline scripts of one HTML document need.
struct DocumentScriptHashes {
  std::string_view key;
  std::span<const std::string_view> hashes;
};

struct AssetTable {
  PerfectHashLayout asset_layout;
  std::span<const AssetEntry> assets;  // one entry per slot, every slot filled
  std::span<const std::string_view> global_script_hashes;
  PerfectHashLayout document_layout;
  std::span<const DocumentScriptHashes> documents;

  constexpr const AssetEntry* find(std::string_view key) const {
    return find_slot(asset_layout, assets, key);
  }
  constexpr const DocumentScriptHashes* find_document(std::string_view key) const {
    return find_slot(document_layout, documents, key);
  }
};

}  // namespace platform
