/*
 * Runs a table of encoded strings through platform::parse_form_urlencoded and compares the
 * resulting pairs, where order and repeated names count.
 */
#include <gtest/gtest.h>

#include "platform/url/url.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct FormCase {
  std::string input;
  Pairs expected;
};

TEST(FormUrlencoded, ParsesNameValuePairs) {
  // Splitting comes before decoding: "%3D=%26" gives the name "=" and the value "&". Likewise "+"
  // becomes a space while "%2B" stays a plus.
  const std::vector<FormCase> cases = {
      {"", {}},
      {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
      {"&&a=1&&", {{"a", "1"}}},
      {"a", {{"a", ""}}},
      {"=x", {{"", "x"}}},
      {"a=b=c", {{"a", "b=c"}}},
      {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
      {"q=hello+world", {{"q", "hello world"}}},
      {"q=a%2Bb%20c", {{"q", "a+b c"}}},
      {"%C3%A9t%C3%A9=%E2%82%AC", {{"\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC"}}},
      {"bad=%FF%FE", {{"bad", "\xEF\xBF\xBD\xEF\xBF\xBD"}}},
      {"trunc=%E2%82", {{"trunc", "\xEF\xBF\xBD"}}},
      {"lone=%&x=%4", {{"lone", "%"}, {"x", "%4"}}},
      {"%3D=%26", {{"=", "&"}}},
  };
  for (const FormCase& c : cases) {
    EXPECT_EQ(platform::parse_form_urlencoded(c.input), c.expected) << c.input;
  }
}

}  // namespace
