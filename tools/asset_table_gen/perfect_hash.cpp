/*
 * Searches for a hash layout in which n keys fill exactly n slots. lay_out tries seeds in rising
 * order; for each, try_seed hashes the keys into buckets and hands these one by one to
 * place_bucket. The buckets of one attempt share `taken` and slot_of_key, so each placement
 * narrows the choice for later ones. A bucket that cannot be placed discards the whole attempt,
 * and nothing carries over to the next seed.
 */
#include "tools/asset_table_gen/perfect_hash.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace asset_table_gen {
namespace {

constexpr std::size_t kKeysPerBucket = 4;
constexpr std::uint64_t kSeedsToTry = 1000;

// displacements is indexed by bucket, slot_of_key by the key's position in the input.
struct Attempt {
  std::vector<platform::Displacement> displacements;
  std::vector<std::size_t> slot_of_key;
};

// Tries displacements in order of growing cost; small tables are fully searched, large ones
// stop after enough tries that another seed is the cheaper way out.
std::optional<platform::Displacement> place_bucket(const std::vector<platform::KeyHash>& hashes,
                                                   const std::vector<std::size_t>& members,
                                                   std::vector<bool>& taken,
                                                   std::vector<std::size_t>& slot_of_key) {
  const std::size_t slots = taken.size();
  // The cap bounds the search at 4096 * 4096 pairs for a bucket; a table of 10 slots tries at most
  // 100.
  const std::uint32_t limit = static_cast<std::uint32_t>(std::min<std::size_t>(slots, 4096));
  std::vector<std::size_t> chosen(members.size());
  for (std::uint32_t scale = 0; scale < limit; ++scale) {
    for (std::uint32_t offset = 0; offset < limit; ++offset) {
      const platform::Displacement displacement{scale, offset};
      bool fits = true;
      for (std::size_t i = 0; i < members.size() && fits; ++i) {
        chosen[i] = platform::slot_for(hashes[members[i]], displacement, slots);
        // A slot must be free of earlier buckets and of this bucket's own earlier keys. Only the
        // first i entries of `chosen` are compared, as later ones may be left from a previous
        // displacement.
        fits = !taken[chosen[i]] &&
               std::find(chosen.begin(), chosen.begin() + i, chosen[i]) == chosen.begin() + i;
      }
      if (!fits) continue;
      // Slots are claimed only once every member fits, so a rejected displacement leaves no marks
      // to undo.
      for (std::size_t i = 0; i < members.size(); ++i) {
        taken[chosen[i]] = true;
        slot_of_key[members[i]] = chosen[i];
      }
      return displacement;
    }
  }
  return std::nullopt;
}

std::optional<Attempt> try_seed(const std::vector<std::string>& keys, std::uint64_t seed) {
  // Rounds up: 9 keys give (9 + 3) / 4 = 3 buckets.
  const std::size_t bucket_count = (keys.size() + kKeysPerBucket - 1) / kKeysPerBucket;
  std::vector<platform::KeyHash> hashes;
  std::vector<std::vector<std::size_t>> buckets(bucket_count);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    hashes.push_back(platform::hash_key(keys[i], seed));
    buckets[hashes.back().bucket % bucket_count].push_back(i);
  }
  std::vector<std::size_t> order(bucket_count);
  std::iota(order.begin(), order.end(), 0);
  // Largest buckets first; equal sizes keep their index order, so a seed always gives one table.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (buckets[a].size() != buckets[b].size()) return buckets[a].size() > buckets[b].size();
    return a < b;
  });

  Attempt attempt{std::vector<platform::Displacement>(bucket_count),
                  std::vector<std::size_t>(keys.size())};
  std::vector<bool> taken(keys.size(), false);
  for (const std::size_t bucket : order) {
    // Buckets are sorted by falling size, so the rest are empty too and keep their default
    // displacement.
    if (buckets[bucket].empty()) break;
    auto displacement = place_bucket(hashes, buckets[bucket], taken, attempt.slot_of_key);
    if (!displacement) return std::nullopt;
    attempt.displacements[bucket] = *displacement;
  }
  return attempt;
}

}  // namespace

platform::Result<HashLayout> lay_out(const std::vector<std::string>& keys) {
  // No keys is a success with empty vectors, which pack_documents needs when the input has no HTML
  // file.
  if (keys.empty()) return HashLayout{};
  for (std::uint64_t seed = 0; seed < kSeedsToTry; ++seed) {
    if (auto attempt = try_seed(keys, seed)) {
      return HashLayout{seed, std::move(attempt->displacements), std::move(attempt->slot_of_key)};
    }
  }
  return platform::error("no perfect-hash layout found for " + std::to_string(keys.size()) +
                         " keys");
}

}  // namespace asset_table_gen
