/*
 * Feeds literal JSON bodies to parse_catalog, and hand-built entries to published_channels and
 * serialize_release_channels, so reading, filtering and writing are each checked without a server
 * or a settings file. Most cases are rows of a table, with a loop below that names the failing
 * row. The reader cares only about shape: odd ids, empty labels and junk versions pass it, and the
 * filter judges them afterwards.
 */
#include "src/update_channels/channel_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace teamloft::updates {
namespace {

// Depth 2 gives "[[]]": balanced brackets around an empty innermost array.
std::string nested_arrays(std::size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// `extra` as the value of an ignored member, at depth 2 of the document.
std::string with_ignored_member(const std::string& extra) {
  return R"({"channels":[],"extra":)" + extra + "}";
}

// Objects may be written as arrays of their values in field order, at the top level and per
// channel. An object may leave out the version, but the array form must hold three values, with
// null for a missing one. Repeated names pass inside an ignored member, as with the two "a" here,
// and are refused among the members that are read.
TEST(ChannelCatalogue, ReaderAcceptances) {
  struct Case {
    std::string body;
    std::vector<ReleaseChannel> channels;
  };
  const ReleaseChannel stable{"stable", "Stable", "0.1.228"};
  const ReleaseChannel beta{"beta-0123456789abcdef", "Beta", std::nullopt};
  const Case cases[] = {
      {R"({"channels":[]})", {}},
      {R"({"channels":[{"id":"stable","label":"Stable","version":"0.1.228"}]})", {stable}},
      {R"({"extra":{"a":1,"a":2},"channels":[{"label":"Stable","version":"0.1.228","id":"stable","x":[1,{}]}]})",
       {stable}},
      {R"([[{"id":"stable","label":"Stable","version":"0.1.228"}]])", {stable}},
      {R"({"channels":[["stable","Stable","0.1.228"],["beta-0123456789abcdef","Beta",null]]})",
       {stable, beta}},
      {R"({"channels":[{"id":"beta-0123456789abcdef","label":"Beta"}]})", {beta}},
      {R"({"channels":[{"id":"beta-0123456789abcdef","label":"Beta","version":null}]})", {beta}},
      {R"({"channels":[{"id":"x","label":"","version":"anything"}]})", {{"x", "", "anything"}}},
      {" \t\r\n{\"channels\":[]} \t\r\n", {}},
      // 127 levels are read, counting the catalogue itself.
      {with_ignored_member(nested_arrays(126)), {}},
  };
  for (const auto& c : cases) {
    auto catalog = parse_catalog(c.body);
    // ASSERT rather than EXPECT, because the next line dereferences the result. The body is cut to
    // 200 characters to keep the deeply nested rows readable.
    ASSERT_TRUE(catalog) << c.body.substr(0, 200) << ": " << catalog.error_text();
    EXPECT_EQ(catalog->channels, c.channels) << c.body.substr(0, 200);
  }
}

TEST(ChannelCatalogue, ReaderRefusals) {
  // The two deep rows reach 128 levels, one past what is accepted: the object plus 127 arrays, and
  // 128 bare arrays. The byte order mark and the form feed are refused since JSON whitespace is
  // only space, tab, line feed and carriage return, and the byte FF never occurs in valid UTF-8.
  const std::string refused[] = {
      "",
      "null",
      R"("channels")",
      R"({})",
      R"({"channels":null})",
      R"({"channels":{}})",
      R"({"channels":[],"channels":[]})",
      R"([])",
      R"([[],[]])",
      R"([null])",
      R"({"channels":[]} x)",
      R"({"channels":[]}])",
      "\xEF\xBB\xBF{\"channels\":[]}",
      "{\"channels\":[]}\f",
      R"({"channels":[{"id":"stable","id":"stable","label":"Stable"}]})",
      R"({"channels":[{"id":"stable","label":"Stable","label":"Stable"}]})",
      R"({"channels":[{"id":"stable","label":"Stable","version":null,"version":"0.1.228"}]})",
      R"({"channels":[{"id":7,"label":"Stable"}]})",
      R"({"channels":[{"label":"Stable"}]})",
      R"({"channels":[{"id":"stable"}]})",
      R"({"channels":[{"id":"stable","label":null}]})",
      R"({"channels":[{"id":"stable","label":"Stable","version":{}}]})",
      R"({"channels":[{"id":"stable","label":"Stable","version":1}]})",
      R"({"channels":[["stable","Stable"]]})",
      R"({"channels":[["stable","Stable","0.1.228",null]]})",
      R"({"channels":[["stable",1,"0.1.228"]]})",
      R"({"channels":["stable"]})",
      R"({"channels":[{"id":"stable","label":"Stable"},]})",
      "{\"channels\":[{\"id\":\"st\xFF\",\"label\":\"\"}]}",
      with_ignored_member(nested_arrays(127)),
      nested_arrays(128),
  };
  for (const auto& body : refused) {
    EXPECT_FALSE(parse_catalog(body)) << body.substr(0, 200);
  }
}

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value. On
// an error the empty list also makes the caller's comparison fail, without dereferencing a failed
// result.
std::vector<ReleaseChannel> published(std::vector<ReleaseChannel> channels) {
  auto list = published_channels(Catalog{std::move(channels)});
  EXPECT_TRUE(list) << list.error_text();
  return list ? *list : std::vector<ReleaseChannel>{};
}

TEST(ChannelCatalogue, PublishedListKeepsStableAndBetasAheadOfIt) {
  const ReleaseChannel stable{"stable", "Stable", "0.1.228"};
  const ReleaseChannel ahead{"beta-0123456789abcdef", "Beta", "0.2.0-beta.1"};
  const ReleaseChannel other{"beta-fedcba9876543210", "Other", "0.1.229-beta.0"};

  using List = std::vector<ReleaseChannel>;
  // The catalogue's order holds: a beta listed before stable stays first.
  EXPECT_EQ(published({ahead, stable}), (List{ahead, stable}));
  EXPECT_EQ(published({stable, ahead, other}), (List{stable, ahead, other}));

  // Each row changes one thing about an acceptable beta. A prerelease sorts below its own release,
  // so 0.1.228-beta.9 is behind stable 0.1.228, while 0.2.0 is ahead but has no prerelease part.
  // The id needs sixteen lowercase hex digits after "beta-": one row has capitals, another only
  // fifteen.
  struct Case {
    ReleaseChannel entry;
    bool kept;
  } const betas[] = {
      {{"beta-0123456789abcdef", "B", "0.2.0-beta.1"}, true},
      {{"beta-0123456789abcdef", "B", "0.1.228-beta.9"}, false},
      {{"beta-0123456789abcdef", "B", "0.1.227-beta.1"}, false},
      {{"beta-0123456789abcdef", "B", std::nullopt}, false},
      {{"beta-0123456789abcdef", "B", "0.2.0"}, false},
      {{"beta-0123456789abcdef", "B", "junk"}, false},
      {{"beta-0123456789ABCDEF", "B", "0.2.0-beta.1"}, false},
      {{"beta-0123456789abcde", "B", "0.2.0-beta.1"}, false},
      {{"stable", "Second stable", "0.1.228"}, false},
  };
  for (const auto& c : betas) {
    EXPECT_EQ(published({stable, c.entry}), c.kept ? (List{stable, c.entry}) : (List{stable}))
        << c.entry.id << " " << c.entry.version.value_or("(none)");
  }

  // The first entry of an id decides alone, even when its version drops it.
  const ReleaseChannel behind{"beta-0123456789abcdef", "Beta", "0.1.228-beta.3"};
  // `behind` claims the id and is dropped for its version, so `ahead` counts as a repeat and goes
  // too.
  EXPECT_EQ(published({stable, behind, ahead}), (List{stable}));
  EXPECT_EQ(published({stable, ahead, behind}), (List{stable, ahead}));
}

TEST(ChannelCatalogue, OnlyTheFirstStableEntryDecidesTheStableVersion) {
  const ReleaseChannel good{"stable", "Stable", "0.1.228"};
  // In the last three rows a good stable entry follows the unusable one, which shows there is no
  // falling back to it. "01.1.228" fails for its leading zero.
  const std::vector<std::vector<ReleaseChannel>> unusable = {
      {},
      {{"beta-0123456789abcdef", "Beta", "0.2.0-beta.1"}},
      {{"stable", "Stable", "0.1.228-beta.1"}, good},
      {{"stable", "Stable", std::nullopt}, good},
      {{"stable", "Stable", "01.1.228"}, good},
  };
  for (const auto& channels : unusable) {
    auto list = published_channels(Catalog{channels});
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error_text(), "Could not determine the current Stable version.");
  }
}

TEST(ChannelCatalogue, WrittenForThePageInFieldOrder) {
  // A missing version is written as null, not left out, and the quote in the label comes out
  // escaped.
  EXPECT_EQ(serialize_release_channels(
                {{"stable", "Stable", "0.1.228"}, {"beta-0123456789abcdef", "B\"", std::nullopt}}),
            R"([{"id":"stable","label":"Stable","version":"0.1.228"},)"
            R"({"id":"beta-0123456789abcdef","label":"B\"","version":null}])");
  EXPECT_EQ(serialize_release_channels({}), "[]");
}

}  // namespace
}  // namespace teamloft::updates
