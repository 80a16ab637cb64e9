/*
 * Checks which spellings parse_uuid accepts and what text new_v4_uuid yields. One sample value
 * serves as the reference: the accepted spellings must parse to the same value, and most of the
 * refused ones are small edits of it. Generated values are tested as hyphenated text and then fed
 * back to the parser, so generator, formatter and parser are held to one another.
 */
#include "platform/base/uuid.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

constexpr char kHyphenated[] = "67e55044-10b1-426f-9247-bb680e5fe0c8";

TEST(ParseUuid, AcceptsTheFourFormsInEitherCase) {
  const auto expected = parse_uuid(kHyphenated);
  ASSERT_TRUE(expected);
  // Comparing values and not just success catches a parser that accepts a form but reads its
  // digits from the wrong offset.
  for (const char* text : {
           "67e5504410b1426f9247bb680e5fe0c8",
           "67E5504410B1426F9247BB680E5FE0C8",
           "67e55044-10b1-426f-9247-bb680e5fe0c8",
           "67E55044-10B1-426F-9247-BB680E5FE0C8",
           "{67e55044-10b1-426f-9247-bb680e5fe0c8}",
           "urn:uuid:67e55044-10b1-426f-9247-bb680e5fe0c8",
           "URN:UUID:67e55044-10b1-426f-9247-bb680e5fe0c8",
           "Urn:Uuid:67E55044-10b1-426f-9247-bb680e5fe0c8",
       }) {
    auto parsed = parse_uuid(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, *expected) << text;
  }
  EXPECT_EQ(expected->hyphenated(), kHyphenated);
}

TEST(ParseUuid, RefusesNearMisses) {
  for (const char* text : {
           "",
           "67e55044-10b1-426f-9247-bb680e5fe0c",     // one digit short
           "67e55044-10b1-426f-9247-bb680e5fe0c80",   // one digit more
           " 67e55044-10b1-426f-9247-bb680e5fe0c8",   // leading space
           "67e55044-10b1-426f-9247-bb680e5fe0c8 ",   // trailing space
           "67e5504410b1-426f-9247-bb680e5fe0c8-",    // hyphen misplaced
           "67e55044-10b1-426f-9247bb68-0e5fe0c8",    // last group split wrongly
           "{67e55044-10b1-426f-9247-bb680e5fe0c8",   // brace unclosed
           "(67e55044-10b1-426f-9247-bb680e5fe0c8)",  // other brackets
           "{67e5504410b1426f9247bb680e5fe0c8}",      // braces around the plain form
           "urn:uuid:67e5504410b1426f9247bb680e5fe0c8",
           "urn:uid:67e55044-10b1-426f-9247-bb680e5fe0c8",
           "uri:uuid:67e55044-10b1-426f-9247-bb680e5fe0c8",
           "g7e55044-10b1-426f-9247-bb680e5fe0c8",  // not hex
           "67e5504410b1426f9247bb680e5fe0cg",
           "+7e55044-10b1-426f-9247-bb680e5fe0c8",
       }) {
    // The quotes in the message make an empty text or a stray space at either end visible.
    EXPECT_FALSE(parse_uuid(text)) << '"' << text << '"';
  }
}

TEST(NewV4Uuid, HasVersionAndVariantAndDiffers) {
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    auto uuid = new_v4_uuid();
    ASSERT_TRUE(uuid);
    const std::string text = uuid->hyphenated();
    // ASSERT ends the test here, since the fixed positions read below need the full length.
    ASSERT_EQ(text.size(), 36u);
    // The groups have 8, 4, 4, 4 and 12 digits, so the third starts at 8+1+4+1 = 14 with the
    // version, and the fourth at 14+4+1 = 19. There the top two bits are 10, which leaves 8, 9, a
    // or b.
    EXPECT_EQ(text[14], '4');
    EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
    for (char c : text) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    EXPECT_TRUE(parse_uuid(text));
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 64u);
}

}  // namespace
}  // namespace platform
