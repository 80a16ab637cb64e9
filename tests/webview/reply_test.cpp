/*
 * Tests how commands are answered and how JSON is read and written. A reply handle passes its
 * first answer to a callback as JSON text and turns down later ones, across copies and threads.
 * The JSON tests cover key order and the reader's two limits, on nesting depth and on the
 * estimated size of the value, each checked right at its edge.
 */
#include "platform/webview/command.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(ReplyHandle, AnswersExactlyOnceAcrossCopiesAndThreads) {
  std::atomic<int> answers{0};
  std::string first;
  ReplyHandle reply([&](bool ok, std::string text) {
    ++answers;
    first = (ok ? "ok:" : "err:") + text;
  });
  std::vector<std::thread> threads;
  std::atomic<int> accepted{0};
  for (int i = 0; i < 8; ++i) {
    // Each thread captures its own copy of the handle. The copies share one answered state, so of
    // the eight attempts, four resolving and four rejecting, exactly one returns true.
    threads.emplace_back([reply, i, &accepted] {
      const bool took = (i % 2) ? reply.resolve(Json(i)) : reply.reject("failure");
      if (took) ++accepted;
    });
  }
  // `first` is a plain string written by whichever thread wins, so it may be read only after the
  // joins.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(answers.load(), 1);
  EXPECT_EQ(accepted.load(), 1);
  EXPECT_TRUE(reply.answered());
  EXPECT_FALSE(reply.resolve(Json(nullptr)));
  EXPECT_FALSE(first.empty());
}

TEST(ReplyHandle, RejectionIsAJsonString) {
  std::string text;
  bool ok = true;
  ReplyHandle reply([&](bool success, std::string json) {
    ok = success;
    text = std::move(json);
  });
  reply.reject("Sign in to \"continue\".");
  EXPECT_FALSE(ok);
  // The message is encoded as JSON, so its quotes are escaped and the page can parse an error just
  // like a value.
  EXPECT_EQ(text, R"("Sign in to \"continue\".")");
}

TEST(Json, GenericObjectsSortKeysRecordsKeepOrder) {
  Json generic = Json::parse(R"({"b":1,"a":{"d":2,"c":3}})");
  EXPECT_EQ(write_json(generic), R"({"a":{"c":3,"d":2},"b":1})");
  RecordJson record;
  record["clientId"] = "x";
  record["locked"] = false;
  record["aFirst"] = nullptr;
  // A record keeps the order of insertion, so "aFirst" stays last although it would sort first.
  EXPECT_EQ(write_json(record), R"({"clientId":"x","locked":false,"aFirst":null})");
  // The text must hold exactly one value: a second one is refused, while blanks around a single
  // value are accepted.
  EXPECT_FALSE(parse_json("{} {}"));
  EXPECT_FALSE(parse_json("{"));
  EXPECT_TRUE(parse_json(" 2.0 "));
}

TEST(Json, ReaderBoundsNestingAndRefusesAByteOrderMark) {
  // Builds a text nested `depth` levels deep. Objects need a member name at each level but the
  // innermost, so depth 3 gives {"a":{"a":{}}}.
  const auto nested = [](std::size_t depth, char open, char close) {
    std::string text(depth, open);
    if (open == '{') {
      text.clear();
      for (std::size_t i = 0; i < depth; ++i) text += i + 1 < depth ? "{\"a\":" : "{";
    }
    return text + std::string(depth, close);
  };
  struct Case {
    std::string text;
    bool accepted;
  };
  const std::vector<Case> cases{
      {nested(kMaxJsonDepth, '[', ']'), true},
      {nested(kMaxJsonDepth + 1, '[', ']'), false},
      {nested(kMaxJsonDepth, '{', '}'), true},
      {nested(kMaxJsonDepth + 1, '{', '}'), false},
      {nested(100000, '[', ']'), false},
      {nested(100000, '[', ' '), false},  // never closed
      {"[" + nested(kMaxJsonDepth - 1, '[', ']') + "," + nested(kMaxJsonDepth - 1, '[', ']') + "]",
       true},  // depth is per path, not a count of brackets
      {"\xEF\xBB\xBF{}", false},
      {"\xEF\xBB\xBF", false},
      {"\"\xEF\xBB\xBF\"", true},  // inside a string it is a character like any other
      {"[\"[[[[\"]", true},
  };
  for (const auto& c : cases) {
    auto value = parse_json(c.text);
    EXPECT_EQ(value.has_value(), c.accepted) << c.text.substr(0, 40);
    // Accepted texts are already in the writer's compact form, so writing the value back must
    // reproduce them byte for byte.
    if (value) {
      EXPECT_EQ(write_json(*value), c.text);
    }
  }
}

TEST(Json, ReaderBoundsTheEstimatedSizeOfTheValue) {
  const std::size_t node = kJsonNodeFootprint;
  struct Case {
    std::string text;
    std::size_t limit;
    bool accepted;
  };
  // Each value costs one node, containers included, and the limit itself is still allowed. [{},{}]
  // is an array and two objects, so 3 nodes. A member name costs a node plus its bytes: {"ab":"c"}
  // is the object, the name and the string, 3 nodes, plus 2 + 1 bytes.
  const std::vector<Case> cases{
      {"[{},{}]", 3 * node, true},
      {"[{},{}]", 3 * node - 1, false},
      {"[null,true,1,-1,1.5]", 6 * node, true},
      {"[null,true,1,-1,1.5]", 6 * node - 1, false},
      // Strings and member names count their bytes as well.
      {R"(["abc"])", 2 * node + 3, true},
      {R"(["abc"])", 2 * node + 2, false},
      {R"({"ab":"c"})", 3 * node + 3, true},
      {R"({"ab":"c"})", 3 * node + 2, false},
      {"0", node - 1, false},
      {"", 10 * node, false},
  };
  for (const auto& c : cases) {
    auto value = parse_json(c.text, c.limit);
    EXPECT_EQ(value.has_value(), c.accepted) << c.text << " within " << c.limit;
    if (value) EXPECT_EQ(write_json(*value), c.text);
  }
  // A long text of empty values: refused under a small limit, read whole under one that fits.
  std::string many = "[{}";
  for (int i = 0; i < 100000; ++i) many += ",{}";
  many += "]";
  EXPECT_FALSE(parse_json(many, 1000 * node));
  // One object at the start and 100000 from the loop, plus the array around them, make 100002
  // nodes, so this limit fits exactly.
  EXPECT_TRUE(parse_json(many, 100002 * node));
}

}  // namespace
}  // namespace platform
