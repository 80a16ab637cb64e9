#include "platform/base/utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Case {
  std::string bytes;
  std::string text;
};

TEST(Utf8, IllFormedSequencesAreReplacedOncePerMaximalSubpart) {
  const std::string r = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"plain /path", "plain /path"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},          // four-byte sequence
      {"\xFF", r},                                       // never a lead byte
      {"a\x80z", "a" + r + "z"},                         // lone continuation
      {"\xC3", r},                                       // cut short at the end
      {"\xE2\x82", r},                                   // one subpart, one replacement
      {"\xE2\x82z", r + "z"},                            // cut short before ASCII
      {"\xC0\xAF", r + r},                               // overlong lead, then a continuation
      {"\xED\xA0\x80", r + r + r},                       // surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},               // above U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // NUL is valid
  };
  for (const auto& c : cases) {
    EXPECT_EQ(replace_invalid_utf8(c.bytes), c.text) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
}  // namespace platform
