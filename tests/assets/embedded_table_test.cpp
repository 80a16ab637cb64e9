/*
 * Compares two compiled-in asset tables, a small fixture and the product's own, with the files on
 * disk under their source folders. The checks that run over both tables read the folder, ask the
 * provider for each key and probe the raw table with slightly altered keys. The remaining checks
 * use known fixture entries to pin sizes, script hashes, the refusal of damaged streams and the
 * independence of returned buffers. Table entries are looked up through find, while decompressed
 * bytes come from the provider's get or from decompress_entry.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "fixture_dist/embedded_assets.h"
#include "platform/assets/embedded_asset_provider.h"
#include "tests/assets/fixture_files.h"
#include "web_interface/embedded_assets.h"

namespace platform {
namespace {

struct Table {
  const char* name;
  const AssetTable& table;
  const AssetProvider& provider;
  std::string source_dir;
};

// The table and provider members are references, so the objects returned by the accessors have to
// outlive the rows built here. The names only label failures.
std::vector<Table> tables() {
  return {
      {"fixture", fixture_dist::asset_table(), fixture_dist::embedded_assets(), FIXTURE_DIST_DIR},
      {"product", web_interface::asset_table(), web_interface::embedded_assets(),
       PRODUCT_DIST_DIR}};
}

// Keys that differ from `key` by one small change: letter case, one byte more or less, the
// leading or a trailing "/".
std::vector<std::string> near_misses(const std::string& key) {
  // The key must not be empty: substr(1) throws on an empty string. The last entry adds a char
  // rather than a literal, because appending the literal "\0" would add nothing.
  std::vector<std::string> misses{
      key + "x", key.substr(0, key.size() - 1), key.substr(1), "/" + key, key + "/", key + '\0'};
  for (std::size_t i = 0; i < key.size(); ++i) {
    // isalpha, islower and toupper are undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    const auto c = static_cast<unsigned char>(key[i]);
    if (!std::isalpha(c)) continue;
    std::string changed = key;
    changed[i] = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
    misses.push_back(changed);
  }
  return misses;
}

TEST(EmbeddedTable, EveryEntryDecompressesToItsSourceFile) {
  for (const auto& t : tables()) {
    const auto files = assets_test::files_below(t.source_dir);
    ASSERT_FALSE(files.empty()) << t.name;
    // The map yields its keys in ascending byte order, so the comparison after the loop checks the
    // order of the provider's keys as well as their number.
    std::vector<std::string> keys;
    for (const auto& [key, bytes] : files) {
      keys.push_back(key);
      const auto served = t.provider.get(key);
      ASSERT_TRUE(served) << t.name << " " << key;
      EXPECT_TRUE(*served == bytes) << t.name << " " << key;
    }
    EXPECT_EQ(t.provider.keys(), keys) << t.name;
  }
}

TEST(EmbeddedTable, EachKeyHasItsOwnSlotAndNearMissesMiss) {
  for (const auto& t : tables()) {
    const auto keys = t.provider.keys();
    const std::set<std::string> key_set(keys.begin(), keys.end());
    // Entries are told apart by address. As many addresses as keys means no two keys share a slot,
    // and an equal table size then leaves no slot without a key.
    std::set<const AssetEntry*> slots;
    for (const auto& key : keys) {
      const AssetEntry* entry = t.table.find(key);
      ASSERT_NE(entry, nullptr) << t.name << " " << key;
      EXPECT_EQ(entry->key, key);
      slots.insert(entry);
      for (const auto& miss : near_misses(key)) {
        // An altered key can itself be a real one, for instance when two names differ by one
        // trailing letter, so those are not expected to miss.
        if (key_set.count(miss)) continue;
        EXPECT_EQ(t.table.find(miss), nullptr) << t.name << " " << miss;
        EXPECT_FALSE(t.provider.get(miss)) << t.name << " " << miss;
      }
    }
    EXPECT_EQ(slots.size(), keys.size()) << t.name;
    EXPECT_EQ(t.table.assets.size(), keys.size()) << t.name << ": every slot holds a key";
  }
}

TEST(EmbeddedTable, ValuesAreStoredCompressed) {
  const AssetEntry* script = fixture_dist::asset_table().find("/assets/big-script-Q7x2Lm9P.js");
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->size, 500013u);
  // The bound is 500013 / 2 = 250006 in integer division.
  EXPECT_LT(script->compressed.size(), script->size / 2);
  const AssetEntry* empty = fixture_dist::asset_table().find("/empty.txt");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->size, 0u);
  // A present but empty string is expected here, which is different from the missing value that a
  // failed decompression gives.
  EXPECT_EQ(decompress_entry(*empty), std::string());
}

TEST(EmbeddedTable, ScriptHashesAreTheGlobalOnesAndTheDocumentsOwn) {
  const auto& fixture = fixture_dist::embedded_assets();
  EXPECT_EQ(fixture.script_hashes("/index.html"),
            (std::vector<std::string>{"'sha256-H587CfZFXMg+oF0X1IOjk3RE1skhIkUv1SyqI+4fF8E='",
                                      "'sha256-eQzmc+yBTlaWurayjkrkWj+UA9jHrGjOU3P+bVIic+I='"}));
  // A document without inline scripts, a file that is not HTML and an unknown path give the same
  // empty list.
  EXPECT_TRUE(fixture.script_hashes("/about.html").empty());
  EXPECT_TRUE(fixture.script_hashes("/mark.svg").empty());
  EXPECT_TRUE(fixture.script_hashes("/nothing.html").empty());
  EXPECT_EQ(fixture_dist::asset_table().documents.size(), 3u);  // one per HTML document

  const auto& product = web_interface::asset_table();
  ASSERT_NE(product.find_document("/index.html"), nullptr);
  for (const auto& hash : web_interface::embedded_assets().script_hashes("/index.html")) {
    // 53 is 8 characters for 'sha256- with its opening quote, 44 for the base64 of a 32-byte
    // digest and 1 for the closing quote.
    EXPECT_EQ(hash.size(), 53u) << hash;
    EXPECT_EQ(hash.rfind("'sha256-", 0), 0u) << hash;
  }
}

TEST(EmbeddedTable, DamagedStreamsGiveNothing) {
  const AssetEntry* mark = fixture_dist::asset_table().find("/mark.svg");
  ASSERT_NE(mark, nullptr);
  ASSERT_TRUE(decompress_entry(*mark));
  // The entry is copied and only the copy's view is shortened, so the shared table keeps its full
  // stream for later tests.
  AssetEntry cut = *mark;
  cut.compressed.remove_suffix(cut.compressed.size() / 2);
  EXPECT_FALSE(decompress_entry(cut));
  AssetEntry larger = *mark;
  // The stream is whole here and only the recorded size is wrong. One byte too many and one too
  // few must both be refused, so the size has to match exactly.
  larger.size += 1;
  EXPECT_FALSE(decompress_entry(larger));
  AssetEntry smaller = *mark;
  smaller.size -= 1;
  EXPECT_FALSE(decompress_entry(smaller));
}

TEST(EmbeddedTable, GetDecompressesIntoANewBufferEachTime) {
  const auto& assets = fixture_dist::embedded_assets();
  auto first = assets.get("/a b.txt");
  ASSERT_TRUE(first);
  (*first)[0] = 'X';
  // The first buffer was changed to begin with X. A provider handing out a shared buffer would
  // show that change here.
  EXPECT_EQ(assets.get("/a b.txt"), "space in the name\n");
}

}  // namespace
}  // namespace platform
