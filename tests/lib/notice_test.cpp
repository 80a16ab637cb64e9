/*
 * Checks how a mention notice is written to JSON, read back and judged valid. Shape and content
 * are tested apart: `read_notice_arg` refuses wrong fields, counts and types, while
 * `is_valid_notice` looks at the values. Every test starts from the notice of `valid_notice` and
 * changes copies of it, so that notice has to stay valid.
 */
#include "src/mention_notice/notice.h"

#include <gtest/gtest.h>

namespace teamloft {
namespace {

using platform::Json;

// The values are positional, in the same order as the array form below. The message's UUID is in
// braces and upper case and the theme is empty, and both are valid.
Notice valid_notice() {
  return Notice{"67e55044-10b1-426f-9247-bb680e5fe0c8",
                "Acme",
                "67e55044-10b1-426f-9247-bb680e5fe0c9",
                "org:general_1-a",
                "{67E55044-10B1-426F-9247-BB680E5FE0CA}",
                "Ann",
                "General",
                ""};
}

TEST(Notice, ReadsBothFormsAndRoundTrips) {
  const Notice notice = valid_notice();
  const std::string text = serialize_notice(notice);
  // No value of this notice contains a space, so one found here could only come from the JSON
  // formatting.
  EXPECT_EQ(text.find(' '), std::string::npos);
  // rfind with position 0 matches only at the start of the text, so this pins `org` as the first
  // field.
  EXPECT_EQ(text.rfind(R"({"org":)", 0), 0u);
  EXPECT_NE(text.find(R"("channelName":"General","theme":""})"), std::string::npos);
  auto read = read_notice_arg(Json::parse(text));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, notice);

  // The array form carries no names, so the order of its elements alone decides which field each
  // one fills.
  Json array = Json::array({notice.org, notice.organization_name, notice.user, notice.channel,
                            notice.message, notice.author, notice.channel_name, notice.theme});
  auto from_array = read_notice_arg(array);
  ASSERT_TRUE(from_array);
  EXPECT_EQ(*from_array, notice);
}

TEST(Notice, ReaderRefusesWrongShapes) {
  // Each variant below differs from this accepted object in a single point, so a refusal can be
  // traced to that point.
  Json object = Json::parse(serialize_notice(valid_notice()));
  Json extra = object;
  extra["more"] = "x";
  Json without_theme = object;
  without_theme.erase("theme");
  Json null_theme = object;
  null_theme["theme"] = nullptr;
  Json seven = Json::array({"a", "b", "c", "d", "e", "f", "g"});
  Json nine = Json::array({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
  Json not_strings = Json::array({"a", "b", "c", "d", 5, "f", "g", "h"});

  EXPECT_NE(read_notice_arg(extra).error_text().find("unknown field `more`"), std::string::npos);
  EXPECT_EQ(read_notice_arg(extra).error_text(),
            "unknown field `more`, expected one of `org`, `organizationName`, `user`, `channel`, "
            "`message`, `author`, `channelName`, `theme`");
  EXPECT_EQ(read_notice_arg(without_theme).error_text(), "missing field `theme`");
  // Null does not stand in for the empty string, which is how a notice without a theme is written.
  EXPECT_FALSE(read_notice_arg(null_theme));
  EXPECT_NE(read_notice_arg(seven).error_text().find("struct Notice with 8 elements"),
            std::string::npos);
  EXPECT_NE(read_notice_arg(nine).error_text().find("fewer elements in array"), std::string::npos);
  EXPECT_FALSE(read_notice_arg(not_strings));
  EXPECT_FALSE(read_notice_arg(Json(nullptr)));
  EXPECT_FALSE(read_notice_arg(Json("text")));
}

TEST(Notice, ValidationRules) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(Notice&);
    bool valid;
  };
  // 200 characters of two bytes each make 400 bytes. That such an author is accepted shows that
  // its limit counts characters, whereas the theme's limit of 40 counts bytes.
  const std::string two_byte_200 = [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "\xC3\xA9";
    return s;
  }();
  // Static, because a lambda without captures can still use a variable of static duration.
  static std::string long_author;
  long_author = two_byte_200;
  const std::vector<Case> cases{
      {"as given", [](Notice&) {}, true},
      {"200 two-byte characters", [](Notice& n) { n.author = long_author; }, true},
      {"201 characters", [](Notice& n) { n.author = std::string(201, 'a'); }, false},
      {"empty author", [](Notice& n) { n.author.clear(); }, false},
      {"empty channel name", [](Notice& n) { n.channel_name.clear(); }, false},
      {"empty organization name", [](Notice& n) { n.organization_name.clear(); }, false},
      {"theme 40 bytes", [](Notice& n) { n.theme = std::string(40, 't'); }, true},
      {"theme 41 bytes", [](Notice& n) { n.theme = std::string(41, 't'); }, false},
      {"theme not an appearance name", [](Notice& n) { n.theme = "Solarized Night"; }, true},
      {"channel with a dot", [](Notice& n) { n.channel = "a.b"; }, false},
      {"channel with a space", [](Notice& n) { n.channel = "a b"; }, false},
      {"channel non-ASCII", [](Notice& n) { n.channel = "caf\xC3\xA9"; }, false},
      {"channel 200 bytes", [](Notice& n) { n.channel = std::string(200, 'c'); }, true},
      {"channel 201 bytes", [](Notice& n) { n.channel = std::string(201, 'c'); }, false},
      {"org not a UUID", [](Notice& n) { n.org = "acme"; }, false},
      {"user not a UUID", [](Notice& n) { n.user = ""; }, false},
      {"message URN",
       [](Notice& n) { n.message = "urn:uuid:67e55044-10b1-426f-9247-bb680e5fe0c8"; }, true},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case keeps one change from leaking into the next.
    Notice notice = valid_notice();
    c.change(notice);
    EXPECT_EQ(is_valid_notice(notice), c.valid) << c.name;
  }
}

}  // namespace
}  // namespace teamloft
