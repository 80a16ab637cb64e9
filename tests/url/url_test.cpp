// The behaviours the program relies on, named one by one.
#include <gtest/gtest.h>

#include "platform/url/url.h"

namespace {

using platform::parse_url;
using platform::Url;

// One row of a table test: the text handed to the parser and the exact serialisation that href()
// must give back. The normalising test and the base test share it.
struct HrefCase {
  std::string input;
  std::string href;
};

TEST(Url, NormalisesWhatBrowsersNormalise) {
  const std::vector<HrefCase> cases = {
      {"HTTPS://API.Teamloft.EXAMPLE/a", "https://api.teamloft.example/a"},
      {"https://b\xC3\xBC"
       "cher.example/",
       "https://xn--bcher-kva.example/"},
      {"http://127.1/", "http://127.0.0.1/"},
      {"http://0x7f.0.0.1:8080/", "http://127.0.0.1:8080/"},
      {"https://example.org:443/x", "https://example.org/x"},
      {"http://example.org:80", "http://example.org/"},
      {" \thttps://exa\nmple.org/p\tq \x01", "https://example.org/pq"},
      {"https://example.org", "https://example.org/"},
      {"https://example.org/?", "https://example.org/?"},
      {"https://example.org/#", "https://example.org/#"},
      {"https://example.org/a/./b/../c", "https://example.org/a/c"},
      {"http://[0:0:0:0:0:0:0:1]/", "http://[::1]/"},
      {"http://[1:0:0:2:0:0:0:3]/", "http://[1:0:0:2::3]/"},
      {"http://[::ffff:192.168.0.1]/", "http://[::ffff:c0a8:1]/"},
      {"app://localhost/index.html", "app://localhost/index.html"},
      {"teamloft:open?org=1", "teamloft:open?org=1"},
      {"mailto:someone@example.org", "mailto:someone@example.org"},
      {"https://example.org/a b?c d#e f", "https://example.org/a%20b?c%20d#e%20f"},
  };
  for (const HrefCase& c : cases) {
    const std::optional<Url> url = parse_url(c.input);
    ASSERT_TRUE(url) << c.input;
    EXPECT_EQ(url->href(), c.href) << c.input;
  }
}

TEST(Url, RejectsWhatBrowsersReject) {
  for (const char* input :
       {"", "https://", "https://exa mple.org/", "http://256.0.0.1.2/", "http://1.2.3.4.5/",
        "http://[::1/", "http://[1::2::3]/", "https://example.org:65536/", "https://x:y@/",
        "relative/path", "http://a<b/", "http://%41%00/"}) {
    EXPECT_FALSE(parse_url(input)) << input;
  }
}

TEST(Url, KeepsUserNameAndPasswordApart) {
  const std::optional<Url> url = parse_url("https://us%65r:p@ss:w@example.org:8443/");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->username, "us%65r");
  // The last @ ends the credentials and the first colon splits them, so the password is "p@ss:w".
  // Its own @ and colon are then escaped, while the escape already present in the user name is
  // left undecoded.
  EXPECT_EQ(url->password, "p%40ss%3Aw");
  EXPECT_EQ(url->host, "example.org");
  EXPECT_EQ(url->port, 8443);
  EXPECT_EQ(url->origin(), "https://example.org:8443");
}

TEST(Url, DistinguishesEmptyFromAbsentQueryAndFragment) {
  const std::optional<Url> empty = parse_url("https://example.org?#");
  const std::optional<Url> absent = parse_url("https://example.org");
  ASSERT_TRUE(empty && absent);
  EXPECT_EQ(empty->query, "");
  EXPECT_EQ(empty->fragment, "");
  // search() is empty for a bare "?" too, so only the optional field, or href(), tells an empty
  // query from an absent one.
  EXPECT_EQ(empty->search(), "");
  EXPECT_EQ(empty->pathname(), "/");
  EXPECT_FALSE(absent->query);
  EXPECT_FALSE(absent->fragment);
}

TEST(Url, ResolvesAgainstABase) {
  const std::optional<Url> base = parse_url("app://localhost/org/7/messages?x=1");
  ASSERT_TRUE(base);
  // A relative path replaces the base's last segment: "../settings" drops "messages", then ".."
  // drops "7", leaving /org/settings. A lone fragment keeps the base's query, and a new query
  // keeps its path.
  const std::vector<HrefCase> cases = {
      {"../settings", "app://localhost/org/settings"},
      {"?y=2", "app://localhost/org/7/messages?y=2"},
      {"#top", "app://localhost/org/7/messages?x=1#top"},
      {"/root", "app://localhost/root"},
      {"//other/p", "app://other/p"},
      {"https://example.org/", "https://example.org/"},
  };
  for (const HrefCase& c : cases) {
    const std::optional<Url> url = parse_url(c.input, &*base);
    ASSERT_TRUE(url) << c.input;
    EXPECT_EQ(url->href(), c.href) << c.input;
  }
}

TEST(Url, GivesOpaqueOriginsToNonWebSchemes) {
  EXPECT_EQ(parse_url("file:///tmp/x")->origin(), "null");
  EXPECT_EQ(parse_url("teamloft:open")->origin(), "null");
  // A blob URL takes its origin from the URL inside it, where the default port 443 is dropped as
  // usual.
  EXPECT_EQ(parse_url("blob:https://example.org:443/uuid")->origin(), "https://example.org");
  EXPECT_EQ(parse_url("wss://example.org:444/")->origin(), "wss://example.org:444");
}

TEST(Url, ReplacesInvalidUtf8) {
  // Both bytes are malformed UTF-8: FF can't occur at all, and C3 lacks its second byte. Each
  // becomes U+FFFD, whose bytes EF BF BD are then percent-encoded.
  const std::optional<Url> url = parse_url("https://example.org/\xFF?\xC3");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->href(), "https://example.org/%EF%BF%BD?%EF%BF%BD");
}

}  // namespace
