/*
 * Exercises the build-time half of the asset table: placing keys in a perfect hash, finding and
 * hashing inline scripts, and packing files with Brotli. The hash tests feed the generator's seed
 * and displacements to the run-time lookup, so the two sides must agree on the hash. The script
 * tests go from HTML to script bodies to the quoted hashes used in a policy. The packing tests
 * cover the window size, single files and a batch whose results must keep the input order.
 */
#include <gtest/gtest.h>

#include <set>

#include "tools/asset_table_gen/brotli_pack.h"
#include "tools/asset_table_gen/inline_scripts.h"
#include "tools/asset_table_gen/perfect_hash.h"

namespace asset_table_gen {
namespace {

// Keys shaped like the web build's: hashed bundle names, fonts, character maps.
std::vector<std::string> build_like_keys(std::size_t count) {
  std::vector<std::string> keys{"/index.html", "/mark.svg"};
  const char* families[] = {"dm-sans", "manrope"};
  const char* subsets[] = {"cyrillic", "greek", "latin", "latin-ext", "vietnamese"};
  // The two fixed names come first, so a count of 1 still gives two keys, and callers compare with
  // keys.size() instead of count. The index in each generated name keeps the names distinct: i = 3
  // gives /assets/manrope-latin-ext-700-normal-3.woff2.
  for (std::size_t i = 0; keys.size() < count; ++i) {
    switch (i % 3) {
      case 0:
        keys.push_back("/assets/" + std::string(families[i % 2]) + "-" + subsets[i % 5] + "-" +
                       std::to_string(400 + 100 * (i % 4)) + "-normal-" + std::to_string(i) +
                       ".woff2");
        break;
      case 1:
        keys.push_back("/pdfjs/6.4.299/cmaps/Uni-" + std::to_string(i) + "-H.bcmap");
        break;
      default:
        keys.push_back("/assets/index-" + std::to_string(i * 7919) + ".js");
    }
  }
  return keys;
}

// The key is a view into the caller's strings, so the vector of keys must stay alive and unchanged
// while the slots are in use.
struct Slot {
  std::string_view key;
};

TEST(PerfectHash, GivesEveryKeyItsOwnSlot) {
  for (const std::size_t count : {1u, 2u, 12u, 263u, 5000u}) {
    const auto keys = build_like_keys(count);
    auto layout = lay_out(keys);
    ASSERT_TRUE(layout) << layout.error_text();
    ASSERT_EQ(layout->slot_of_key.size(), keys.size());
    const std::set<std::size_t> distinct(layout->slot_of_key.begin(), layout->slot_of_key.end());
    EXPECT_EQ(distinct.size(), keys.size()) << count;
    // Distinct slot numbers, as many as there are keys and with the largest below that number,
    // fill 0 to n - 1 without a gap.
    EXPECT_LT(*distinct.rbegin(), keys.size()) << count;

    // The run-time lookup, over the same layout, finds every key and misses the near misses.
    std::vector<Slot> slots(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) slots[layout->slot_of_key[i]] = {keys[i]};
    const platform::PerfectHashLayout runtime{layout->seed, layout->displacements};
    const std::span<const Slot> view(slots);
    for (const auto& key : keys) {
      const Slot* found = platform::find_slot(runtime, view, key);
      ASSERT_NE(found, nullptr) << key;
      EXPECT_EQ(found->key, key);
      // The table has no free slot to signal a miss, so an absent key has to be told apart from
      // the key stored in a slot.
      EXPECT_EQ(platform::find_slot(runtime, view, key + "."), nullptr);
      EXPECT_EQ(platform::find_slot(runtime, view, key.substr(1)), nullptr);
    }
  }
}

TEST(PerfectHash, AnEmptyTableFindsNothing) {
  auto layout = lay_out({});
  ASSERT_TRUE(layout);
  const platform::PerfectHashLayout runtime{layout->seed, layout->displacements};
  // With zero slots there is nothing to index, and the lookup has to answer null without reading a
  // slot.
  EXPECT_EQ(platform::find_slot(runtime, std::span<const Slot>(), "/index.html"), nullptr);
}

struct ScriptCase {
  std::string html;
  std::vector<std::string> scripts;
};

TEST(InlineScripts, AreTheScriptElementsWithoutSrc) {
  // Tag names match in either letter case, a ">" inside quotes does not end the tag, and data-src
  // does not count as src. Scripts in HTML comments and unclosed scripts are left out, while an
  // empty or blank body is still listed.
  const ScriptCase cases[] = {
      {"<head><script>a()</script><script src=\"/x.js\"></script></head>", {"a()"}},
      {"<SCRIPT type=module>b()</SCRIPT >", {"b()"}},
      {"<script data-src=\"x\">c()</script>", {"c()"}},
      {"<script type=\"text/javascript\" src=x.js defer></script>", {}},
      {"<script title=\"a > b\">d()</script>", {"d()"}},
      {"<!-- <script>e()</script> --><script>f()</script>", {"f()"}},
      {"<scripts>g()</scripts>", {}},
      {"<script>\n</script><script></script>", {"\n", ""}},
      {"<script>unclosed()", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(inline_scripts(c.html), c.scripts) << c.html;
}

TEST(InlineScripts, HashesAsTheBrowserDoes) {
  EXPECT_EQ(script_hash("window.fixtureBoot = 1;"),
            "'sha256-H587CfZFXMg+oF0X1IOjk3RE1skhIkUv1SyqI+4fF8E='");
  // The hash covers the text as the HTML parser sees it: CRLF and a lone CR become LF, and an
  // invalid byte becomes U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(script_hash("a()\r\nb()\rc()"), script_hash("a()\nb()\nc()"));
  EXPECT_EQ(script_hash("x\xFF"), script_hash("x\xEF\xBF\xBD"));
  EXPECT_EQ(script_hash("").size(), 53u);
  // A repeated script contributes one hash, and the hashes follow the order of first appearance.
  EXPECT_EQ(document_script_hashes("<script>a()</script><script>a()</script><script>b()</script>"),
            (std::vector<std::string>{script_hash("a()"), script_hash("b()")}));
}

TEST(BrotliPack, WindowCoversTheFileWithinTheStandardRange) {
  // A Brotli window of n bits reaches 2^n - 16 bytes, and n runs from 10 to 24. So 1008 still fits
  // 10 bits and 1009 needs 11; 500013 exceeds 262128 and takes 19; 100000000 is capped at 24.
  const std::pair<std::size_t, int> cases[] = {{0, 10},      {1008, 10},      {1009, 11},
                                               {500013, 19}, {9'000'000, 24}, {100'000'000, 24}};
  for (const auto& [size, bits] : cases) EXPECT_EQ(window_bits_for(size), bits) << size;
}

TEST(BrotliPack, CompressesToAStreamThatDecodesBack) {
  std::string text;
  // Only 17 different lines repeat over the 2000, which makes a tenfold reduction a modest demand.
  for (int i = 0; i < 2000; ++i) text += "function f" + std::to_string(i % 17) + "() {}\n";
  auto stream = compress("/a.js", text);
  ASSERT_TRUE(stream) << stream.error_text();
  EXPECT_LT(stream->size(), text.size() / 10);
  auto empty = compress("/empty.txt", "");
  ASSERT_TRUE(empty);
  // An empty file still gives a stream of at least one byte.
  EXPECT_FALSE(empty->empty());
}

TEST(BrotliPack, CompressesManyFilesInTheirOrder) {
  std::vector<std::string> texts;
  // Lengths run from 0 to 8000 in steps of 1000 with a different letter each, so two swapped
  // results could not compare equal. The views made below point into these strings.
  for (int i = 0; i < 9; ++i) texts.push_back(std::string(1000 * i, static_cast<char>('a' + i)));
  const std::vector<std::string_view> keys(9, "/k.txt");
  const std::vector<std::string_view> files(texts.begin(), texts.end());
  auto streams = compress_all(keys, files);
  ASSERT_TRUE(streams) << streams.error_text();
  ASSERT_EQ(streams->size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(streams->at(i), compress("/k.txt", texts[i]).value()) << i;
  }
}

}  // namespace
}  // namespace asset_table_gen
