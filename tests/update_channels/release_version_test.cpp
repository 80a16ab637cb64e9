/*
 * Checks with tables which texts are release versions, which of them are stable, and when a beta
 * is ahead of a stable release. The grammar is narrower than semantic versioning: three numbers
 * without leading zeros, optionally followed by -beta.N, in at most 40 bytes. The comparison takes
 * plain text and answers false when either side does not parse or is of the wrong kind.
 */
#include "src/update_channels/release_version.h"

#include <gtest/gtest.h>

#include <string>

namespace teamloft::updates {
namespace {

struct ParseCase {
  std::string text;
  std::optional<ReleaseVersion> expected;
};

// A stable version holds 0 as its beta number, so only the kind tells 1.2.3 from 1.2.3-beta.0.
ReleaseVersion stable(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
  return {a, b, c, 0, ReleaseKind::Stable};
}
ReleaseVersion beta(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t n) {
  return {a, b, c, n, ReleaseKind::Beta};
}

TEST(ReleaseVersion, ParsesExactlyTheGrammar) {
  // Each number may go up to 18446744073709551615, the largest 64-bit value; one more is refused
  // and does not wrap to 0.
  const ParseCase cases[] = {
      {"0.1.228", stable(0, 1, 228)},
      {"0.0.0", stable(0, 0, 0)},
      {"1.2.3-beta.0", beta(1, 2, 3, 0)},
      {"1.2.3-beta.12", beta(1, 2, 3, 12)},
      {"1.2.3-beta.01", std::nullopt},
      {"1.2.3-beta.", std::nullopt},
      {"1.2.3-beta", std::nullopt},
      {"1.2.3-beta.1-beta.2", std::nullopt},
      {"1.2.3-beta.1.2", std::nullopt},
      {"1.02.3", std::nullopt},
      {"01.2.3", std::nullopt},
      {"1.2", std::nullopt},
      {"1.2.3.4", std::nullopt},
      {"1.2.3.", std::nullopt},
      {"1..3", std::nullopt},
      {".1.2", std::nullopt},
      {"", std::nullopt},
      {"v1.2.3", std::nullopt},
      {"+1.2.3", std::nullopt},
      {"1.2.3+build", std::nullopt},
      {"1.2.3-rc.1", std::nullopt},
      {" 1.2.3", std::nullopt},
      {"1.2.3 ", std::nullopt},
      {"1.-2.3", std::nullopt},
      {"18446744073709551615.0.0", stable(18446744073709551615u, 0, 0)},
      {"18446744073709551616.0.0", std::nullopt},
      {"0.0.0-beta.18446744073709551615", beta(0, 0, 0, 18446744073709551615u)},
      {"0.0.0-beta.18446744073709551616", std::nullopt},
      // 40 bytes is the most; a well-formed text of 41 bytes has no version.
      {"10000000000.10000000000.1000000000000000",
       stable(10000000000u, 10000000000u, 1000000000000000u)},
      {"10000000000.10000000000.10000000000000000", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parse_release_version(c.text), c.expected) << c.text;
  }
  // Confirms the boundary: 11 + 1 + 11 + 1 + 16 bytes. The longer text adds one zero and its
  // numbers still fit, so length alone refuses it.
  EXPECT_EQ(std::string("10000000000.10000000000.1000000000000000").size(), 40u);
}

TEST(ReleaseVersion, StableTest) {
  EXPECT_TRUE(is_stable_release_version("0.1.228"));
  EXPECT_FALSE(is_stable_release_version("0.1.228-beta.1"));
  EXPECT_FALSE(is_stable_release_version(""));
  EXPECT_FALSE(is_stable_release_version("01.1.1"));
}

TEST(ReleaseVersion, BetaAheadOfStableComparesNumbersNotText) {
  struct Case {
    const char* beta;
    const char* stable;
    bool ahead;
  } const cases[] = {
      {"0.2.0-beta.1", "0.1.228", true},       {"0.1.228-beta.5", "0.1.228", false},
      {"0.1.229", "0.1.228", false},            // not a beta
      {"0.2.0-beta.1", "0.2.0-beta.0", false},  // the second is not stable
      {"0.10.0-beta.1", "0.9.9", true},        {"0.1.229-beta.0", "0.1.228", true},
      {"0.1.227-beta.9", "0.1.228", false},    {"1.0.0-beta.1", "0.99.99", true},
      {"0.1.229-beta.1", "x", false},          {"x", "0.1.228", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(beta_ahead_of_stable(c.beta, c.stable), c.ahead) << c.beta << " vs " << c.stable;
  }
}

}  // namespace
}  // namespace teamloft::updates
