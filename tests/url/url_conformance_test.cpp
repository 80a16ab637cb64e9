// Runs the web-platform-tests URL data through the parser and compares every component.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/url/url.h"

namespace {

using nlohmann::json;
using platform::Url;

// Inputs whose expected answer depends on Unicode 15.1 IDNA data; the installed ICU 72 implements
// Unicode 15.0, where these code points are still disallowed or mapped differently.
const std::map<std::string, std::string> kKnownIdnaVersionDifferences = {
    {"\xE1\xBA\x9E.com", "U+1E9E maps to \"ss\" before Unicode 15.1, to U+00DF since"},
    {"\xE1\xBA\x9E.foo.com", "U+1E9E maps to \"ss\" before Unicode 15.1, to U+00DF since"},
    {"look\xE1\xA0\x8Eout.net", "U+180E is disallowed before Unicode 15.1, ignored since"},
    {"look\xE2\x81\xABout.net", "U+206B is disallowed before Unicode 15.1, ignored since"},
    {"\xD3\x80.com", "U+04C0 is disallowed before Unicode 15.1, mapped since"},
    {"\xF0\xAF\xA1\xA8.com", "U+2F868 is disallowed before Unicode 15.1, mapped to U+36FC since"},
    {"\xE2\x86\x83.com", "U+2183 is disallowed before Unicode 15.1, mapped since"},
};

// A missing data file is recorded as a failure here, and the empty array then makes the caller's
// loop run zero times, so its minimum count at the end fails as well. A file that exists but holds
// malformed JSON throws from json::parse instead.
json load(const std::string& name) {
  const std::string path = std::string(TL_URL_TESTDATA_DIR) + "/" + name;
  std::ifstream file(path);
  if (!file) {
    ADD_FAILURE() << "conformance data missing: " << path;
    return json::array();
  }
  return json::parse(file);
}

// An absent key reads as an empty string, but a key that is present with a non-string value, null
// included, throws from get. Callers that expect null therefore test for it themselves.
std::string field(const json& entry, const char* key) {
  return entry.contains(key) ? entry[key].get<std::string>() : std::string();
}

// The keys are the member names used in the test data, because check_case looks up its expected
// values by them. The scheme is held without its colon, so the colon is added here, and an absent
// port or host becomes an empty string.
std::map<std::string, std::string> components(const Url& url) {
  return {
      {"href", url.href()},
      {"protocol", url.scheme + ":"},
      {"username", url.username},
      {"password", url.password},
      {"host", url.host_and_port()},
      {"hostname", url.host.value_or("")},
      {"port", url.port ? std::to_string(*url.port) : ""},
      {"pathname", url.pathname()},
      {"search", url.search()},
      {"hash", url.hash()},
      {"origin", url.origin()},
  };
}

// Empty when the case passes, else what differs.
std::string check_case(const json& entry) {
  const std::string input = field(entry, "input");
  std::optional<Url> base;
  // A missing base and a null base both mean that the input is parsed on its own, with a null base
  // pointer.
  if (entry.contains("base") && !entry["base"].is_null()) {
    base = platform::parse_url(entry["base"].get<std::string>());
    if (!base) return "base does not parse";
  }
  const std::optional<Url> url = platform::parse_url(input, base ? &*base : nullptr);
  const bool must_fail = entry.value("failure", false);
  // When failure is expected, the outcome alone decides and no component is compared.
  if (must_fail) return url ? "parsed as " + url->href() + " but must fail" : "";
  if (!url) return "failed to parse, expected " + field(entry, "href");
  std::string differences;
  for (const auto& [key, actual] : components(*url)) {
    // An entry need not list every component; one it leaves out is not checked.
    if (!entry.contains(key)) continue;
    const std::string expected = entry[key].get<std::string>();
    // Differences accumulate rather than stopping at the first, so one message shows all the
    // components that are off.
    if (actual != expected) differences += key + ": \"" + actual + "\" != \"" + expected + "\"; ";
  }
  return differences;
}

TEST(UrlConformance, EveryUrlTestDataCasePasses) {
  const json data = load("urltestdata.json");
  int total = 0, passed = 0;
  for (const json& entry : data) {
    if (!entry.is_object()) continue;  // comments
    ++total;
    const std::string problem = check_case(entry);
    if (problem.empty()) {
      ++passed;
    } else {
      ADD_FAILURE() << "input \"" << field(entry, "input") << "\" base "
                    << entry.value("base", json()).dump() << ": " << problem;
    }
  }
  std::cout << "urltestdata.json: " << passed << " of " << total << " cases pass\n";
  // The lower bound catches data that is missing or cut short, which would otherwise pass with few
  // or no cases run.
  EXPECT_GT(total, 800);
}

// Serialising must be stable: what href() gives parses back to the same URL.
TEST(UrlConformance, EveryParsedHrefParsesToItself) {
  const json data = load("urltestdata.json");
  int checked = 0;
  for (const json& entry : data) {
    if (!entry.is_object() || entry.value("failure", false)) continue;
    std::optional<Url> base;
    if (!entry["base"].is_null()) base = platform::parse_url(entry["base"].get<std::string>());
    const auto url = platform::parse_url(field(entry, "input"), base ? &*base : nullptr);
    if (!url) continue;  // reported by the test above
    // No base is passed the second time: the serialised form has to be absolute and stand alone,
    // even where the input was relative.
    const auto again = platform::parse_url(url->href());
    // Unlike the EXPECT below, this ends the whole test at the first href that does not parse,
    // since the next line dereferences the result.
    ASSERT_TRUE(again) << url->href();
    EXPECT_EQ(again->href(), url->href());
    ++checked;
  }
  EXPECT_GT(checked, 500);
}

TEST(UrlConformance, EveryToAsciiHostCasePasses) {
  const json data = load("toascii.json");
  int total = 0, passed = 0, known = 0;
  for (const json& entry : data) {
    if (!entry.is_object()) continue;
    ++total;
    const std::string input = field(entry, "input");
    // The host is tried inside a full URL and also directly through parse_host, and both routes
    // have to agree with the data. The "/x" shows that the input ended where the host ends and
    // took over none of the path.
    const std::optional<Url> url = platform::parse_url("https://" + input + "/x");
    const std::optional<std::string> host = platform::parse_host(input);
    const bool must_fail = entry["output"].is_null();
    const std::string expected = must_fail ? "" : entry["output"].get<std::string>();
    // A null output requires both parsers to reject the input; one accepting it is enough to fail
    // the case. Otherwise both must return the expected host, and an empty optional compares
    // unequal to any string.
    const bool ok =
        must_fail ? !url && !host
                  : url && url->host == expected && url->pathname() == "/x" && host == expected;
    if (ok) {
      ++passed;
    } else if (auto reason = kKnownIdnaVersionDifferences.find(input);
               reason != kKnownIdnaVersionDifferences.end()) {
      // The table is consulted only after a mismatch, so a listed input that starts to pass counts
      // as passed and its entry simply goes unused. A known difference is printed but does not
      // fail the test.
      ++known;
      std::cout << "known difference for \"" << input << "\": " << reason->second << "\n";
    } else {
      ADD_FAILURE() << "input \"" << input << "\": got "
                    << (url ? "\"" + url->host.value_or("") + "\"" : "failure") << ", expected "
                    << (must_fail ? "failure" : "\"" + expected + "\"");
    }
  }
  std::cout << "toascii.json: " << passed << " of " << total << " cases pass, " << known
            << " known IDNA version differences\n";
  EXPECT_GT(total, 50);
}

TEST(UrlConformance, PercentEncodingCasesPass) {
  const json data = load("percent-encoding.json");
  int total = 0;
  for (const json& entry : data) {
    if (!entry.is_object()) continue;
    ++total;
    const std::string input = field(entry, "input");
    // Only the UTF-8 result is read from the output object.
    const std::string expected = entry["output"]["utf-8"].get<std::string>();
    // The query of a special URL is where the test suite observes the encoding.
    const std::optional<Url> url =
        platform::parse_url("https://example.org/?" + input + "#" + input);
    ASSERT_TRUE(url) << input;
    // The input also sits in the fragment, but only the query is compared, without its leading
    // "?". An input containing "#" would end the query early.
    EXPECT_EQ(url->query, expected) << input;
  }
  EXPECT_GT(total, 0);
}

}  // namespace
