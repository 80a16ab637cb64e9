/*
 * Checks the path from a requested URL path to the response handed to the page. A path is decoded
 * into one key, the key and its fallbacks are looked up in an asset provider, and the result
 * carries the bytes, MIME type and Content-Security-Policy. HTML gets the policy written into it
 * as well, extended with the document's script hashes, while other files keep their stored bytes.
 * The first tests run the whole path on embedded fixture and product assets or on small in-memory
 * providers. The later ones call the key, policy and MIME helpers directly, so a failure there
 * narrows down a failure above.
 */
#include "platform/webview/asset_serving.h"

#include <gtest/gtest.h>

#include <map>

#include "config/security/security_policy.h"
#include "fixture_dist/embedded_assets.h"
#include "tests/assets/fixture_files.h"
#include "web_interface/embedded_assets.h"

namespace platform {
namespace {

using assets_test::count_of;
using assets_test::read_bytes;

// Keys begin with "/", so the directory and a key joined as they stand name the source file on
// disk.
const std::string kFixture = FIXTURE_DIST_DIR;
// CSP source expressions for the scripts in the fixture's index.html, with the single quotes that
// the policy syntax requires. A hash covers the exact script text, so even a whitespace change in
// such a script needs a new value here. The tests also expect this one before kReadyHash.
const std::string kBootHash = "'sha256-H587CfZFXMg+oF0X1IOjk3RE1skhIkUv1SyqI+4fF8E='";
const std::string kReadyHash = "'sha256-eQzmc+yBTlaWurayjkrkWj+UA9jHrGjOU3P+bVIic+I='";

// For serve_asset, `served_key` is the key finally found. The AssetKey test reuses the type for
// the key before any fallback.
struct Route {
  std::string path;
  std::string served_key;
};

// Falling back to "/index.html" is also how a miss shows up here, so those rows prove that the
// path named no other file. For example, "/about/" loses its trailing slash, "/about" is not
// found, and "/about.html" is served.
TEST(ServeAsset, ResolvesEveryRequestToOneKey) {
  const Route routes[] = {
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/index.html", "/index.html"},
      {"/index.html/", "/index.html"},
      {"index.html", "/index.html"},
      {"/index.html?meeting=1&org=2&theme=dark", "/index.html"},
      {"/calls/9b2f/participants", "/index.html"},  // a client-side route
      {"/mark.svg", "/mark.svg"},
      {"/mark.svg/", "/mark.svg"},
      {"/mark.svg//", "/index.html"},  // only one trailing "/" is dropped
      {"//mark.svg", "/index.html"},   // only one leading "/" is removed
      {"/MARK.svg", "/index.html"},    // keys are case-sensitive
      {"/Mark.svg", "/index.html"},
      {"/a%20b.txt", "/a b.txt"},
      {"/a b.txt", "/a b.txt"},
      {"/caf%C3%A9.txt", "/caf\xC3\xA9.txt"},
      {"/caf%c3%a9.txt", "/caf\xC3\xA9.txt"},
      {"/caf%C3.txt", "/index.html"},  // invalid UTF-8 becomes U+FFFD, which names no file
      {"/%61ssets/nested/deep/data%2Ejson", "/assets/nested/deep/data.json"},
      {"/assets/nested/deep/data.json/", "/assets/nested/deep/data.json"},
      {"/about", "/about.html"},
      {"/about/", "/about.html"},
      {"/docs", "/docs/index.html"},
      {"/docs/", "/docs/index.html"},
      {"/assets/nested", "/index.html"},  // a folder without an index.html
      {"/empty.txt", "/empty.txt"},
  };
  const std::string policy = teamloft::config::content_security_policy();
  for (const auto& route : routes) {
    const auto served = serve_asset(fixture_dist::embedded_assets(), route.path, policy);
    // The result is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(served) << route.path;
    EXPECT_EQ(served->key, route.served_key) << route.path;
  }
}

// The encoded slash, hyphens and dot must be decoded before the lookup. Comparing with the file on
// disk as well rules out that both requests merely fell back to the same page.
TEST(ServeAsset, PercentEncodedPathGivesTheSameBytes) {
  const std::string policy = teamloft::config::content_security_policy();
  const auto& assets = fixture_dist::embedded_assets();
  const auto plain = serve_asset(assets, "/assets/big-script-Q7x2Lm9P.js", policy);
  const auto encoded = serve_asset(assets, "/%61ssets%2Fbig%2Dscript%2DQ7x2Lm9P%2ejs", policy);
  ASSERT_TRUE(plain && encoded);
  EXPECT_EQ(plain->bytes, encoded->bytes);
  EXPECT_EQ(plain->bytes, read_bytes(kFixture + "/assets/big-script-Q7x2Lm9P.js"));
}

// These files must come through byte for byte, including the binary one, with no policy element
// inserted. Keys serve as paths here, so "/a b.txt" also covers a space that is not encoded.
TEST(ServeAsset, NonHtmlAssetsAreServedAsStored) {
  const std::string policy = teamloft::config::content_security_policy();
  const std::map<std::string, std::string> files = {
      {"/mark.svg", "image/svg+xml"},
      {"/assets/big-script-Q7x2Lm9P.js", "text/javascript"},
      {"/assets/blob.bin", "application/octet-stream"},
      {"/assets/nested/deep/data.json", "application/json"},
      {"/a b.txt", "text/plain"},
  };
  for (const auto& [key, type] : files) {
    const auto served = serve_asset(fixture_dist::embedded_assets(), key, policy);
    ASSERT_TRUE(served) << key;
    EXPECT_EQ(served->key, key);
    EXPECT_EQ(served->mime_type, type) << key;
    EXPECT_EQ(served->bytes, read_bytes(kFixture + key)) << key;
    // The policy still accompanies the result, unchanged, since no script hashes are added for
    // these files.
    EXPECT_EQ(served->content_security_policy, policy) << key;
  }
}

TEST(ServeAsset, HtmlCarriesThePolicyOnceAsTheHeadsFirstElement) {
  const std::string policy = teamloft::config::content_security_policy();
  // The expected policy is built with the helper that PolicyHashes checks against literal text, so
  // this test is about where the policy goes. Only index.html is expected to gain hashes; the
  // other two pages keep the policy as given.
  const std::string with_hashes = policy_with_script_hashes(policy, {kBootHash, kReadyHash});
  struct Page {
    std::string path;
    std::string policy;
    std::string head;
  };
  const Page pages[] = {
      {"/", with_hashes, "<head>"},
      {"/about", policy, "<head>"},
      {"/docs/", policy, "<head>"},
  };
  for (const auto& page : pages) {
    const auto served = serve_asset(fixture_dist::embedded_assets(), page.path, policy);
    ASSERT_TRUE(served) << page.path;
    EXPECT_EQ(served->mime_type, "text/html");
    const std::string element =
        "<meta http-equiv=\"Content-Security-Policy\" content=\"" + page.policy + "\">";
    EXPECT_EQ(count_of(served->bytes, page.policy), 1u) << served->bytes;
    // Counting the header name as well catches a second element that carries a different policy,
    // which the count above would miss.
    EXPECT_EQ(count_of(served->bytes, "Content-Security-Policy"), 1u) << served->bytes;
    const auto head = served->bytes.find(page.head);
    // The offsets below are computed from `head`, and npos plus a length would wrap round to a
    // small, wrong position.
    ASSERT_NE(head, std::string::npos);
    // The element must start right after the opening tag, because a policy in a meta element does
    // not govern content that comes before it.
    EXPECT_EQ(served->bytes.compare(head + page.head.size(), element.size(), element), 0)
        << served->bytes;
    EXPECT_EQ(served->content_security_policy, page.policy);
    // Apart from the element, the document is the file as built.
    std::string original = served->bytes;
    original.erase(head + page.head.size(), element.size());
    EXPECT_EQ(original, read_bytes(kFixture + served->key));
  }
}

TEST(ServeAsset, TheDocumentsScriptHashesGoIntoScriptSrc) {
  const std::string policy = teamloft::config::content_security_policy();
  const auto served = serve_asset(fixture_dist::embedded_assets(), "/index.html", policy);
  ASSERT_TRUE(served);
  // The text on both sides pins the position: the hashes follow the existing script-src sources
  // and end before worker-src. A change to those sources or to the directive order in the
  // configured policy needs the same change here.
  EXPECT_NE(served->bytes.find("; script-src 'self' 'wasm-unsafe-eval' " + kBootHash + " " +
                               kReadyHash + "; worker-src"),
            std::string::npos)
      << served->bytes;
}

TEST(ServeAsset, TheProductDocumentCarriesThePolicyAndItsImageDoesNot) {
  const std::string policy = teamloft::config::content_security_policy();
  const auto& assets = web_interface::embedded_assets();
  for (const std::string path : {"/", "/index.html", "/some/route"}) {
    const auto served = serve_asset(assets, path, policy);
    ASSERT_TRUE(served) << path;
    EXPECT_EQ(served->key, "/index.html");
    // Finding the configured policy word for word also shows that no hash was added to its
    // script-src for this document.
    EXPECT_EQ(count_of(served->bytes, policy), 1u) << served->bytes;
    EXPECT_EQ(count_of(served->bytes, "Content-Security-Policy"), 1u) << served->bytes;
  }
  const auto mark = serve_asset(assets, "/mark.svg", policy);
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->mime_type, "image/svg+xml");
  EXPECT_EQ(mark->bytes, read_bytes(std::string(PRODUCT_DIST_DIR) + "/mark.svg"));
}

// Records the keys asked for, to see the key a path names before any fallback.
class RecordingAssets final : public AssetProvider {
 public:
  // Only "/index.html" is answered, so the earlier candidates miss and the whole chain is
  // recorded.
  std::optional<std::string> get(std::string_view key) const override {
    asked.emplace_back(key);
    if (key == "/index.html") return std::string("<html><head></head></html>");
    return std::nullopt;
  }
  std::vector<std::string> script_hashes(std::string_view) const override { return {}; }
  std::vector<std::string> keys() const override { return {}; }
  // Mutable because `get` is const in the interface but has to record its argument.
  mutable std::vector<std::string> asked;
};

// "/calls/x%20y/" is decoded and loses its trailing slash before the first lookup, so the later
// candidates are built from "/calls/x y". Comparing the whole list also shows that no key is asked
// for twice.
TEST(ServeAsset, FallbacksAreTriedInOrder) {
  RecordingAssets assets;
  ASSERT_TRUE(serve_asset(assets, "/calls/x%20y/", "default-src 'self'"));
  EXPECT_EQ(assets.asked, (std::vector<std::string>{"/calls/x y", "/calls/x y.html",
                                                    "/calls/x y/index.html", "/index.html"}));
}

// With no index.html to fall back on, the answer is an empty result, not an empty page. The root
// path and an ordinary file path must agree on this.
TEST(ServeAsset, NothingWhenAllFourMiss) {
  class Empty final : public AssetProvider {
   public:
    std::optional<std::string> get(std::string_view) const override { return std::nullopt; }
    std::vector<std::string> script_hashes(std::string_view) const override { return {}; }
    std::vector<std::string> keys() const override { return {}; }
  } empty;
  EXPECT_FALSE(serve_asset(empty, "/", "default-src 'self'"));
  EXPECT_FALSE(serve_asset(empty, "/mark.svg", "default-src 'self'"));
}

TEST(AssetKey, DecodesThePathIntoOneKey) {
  // U+FFFD in UTF-8. "%E2%82" is the start of one three-byte character cut short and gives one
  // replacement, while "%C0%AF" holds two bytes that are each invalid and gives two. The query is
  // cut off before decoding, so "/%3F" keeps its question mark as part of the key.
  const std::string r = "\xEF\xBF\xBD";
  const Route cases[] = {
      {"", "/index.html"},
      {"/", "/index.html"},
      {"/a/", "/a"},
      {"/a//", "/a/"},
      {"a", "/a"},
      {"/%41%2f%42", "/A/B"},
      {"/%zz%4", "/%zz%4"},  // "%" without two hexadecimal digits stays
      {"/%", "/%"},
      {"/%FF", "/" + r},
      {"/%E2%82", "/" + r},
      {"/%C0%AF", "/" + r + r},
      {"/%E2%82%AC", "/\xE2\x82\xAC"},
      {"/x?y=%FF#z", "/x"},
      {"/%3F", "/?"},
  };
  for (const auto& c : cases) EXPECT_EQ(asset_key_for_path(c.path), c.served_key) << c.path;
}

// Replacement applies to the document text as well as to paths: the single byte FF becomes the
// three bytes EF BF BD. With no script hashes, the policy is inserted exactly as passed.
TEST(AssetServing, InvalidUtf8InAnHtmlDocumentIsReplaced) {
  class Broken final : public AssetProvider {
   public:
    std::optional<std::string> get(std::string_view key) const override {
      if (key != "/index.html") return std::nullopt;
      return std::string("<html><head></head><body>\xFF</body></html>");
    }
    std::vector<std::string> script_hashes(std::string_view) const override { return {}; }
    std::vector<std::string> keys() const override { return {}; }
  } broken;
  const auto served = serve_asset(broken, "/", "default-src 'self'");
  ASSERT_TRUE(served);
  EXPECT_EQ(served->bytes,
            "<html><head><meta http-equiv=\"Content-Security-Policy\" content=\"default-src "
            "'self'\"></head><body>\xEF\xBF\xBD</body></html>");
}

struct Placement {
  std::string html;
  std::string expected;
};

// A "<head>" inside a comment does not count, nor does "<header>", and tag names match in either
// letter case. Without a usable head the element goes after the html tag, or at the very front of
// plain text. When a script precedes the head, the element goes before that script so that the
// policy covers it.
TEST(PolicyElement, IsTheFirstElementOfTheHead) {
  const std::string m = "<meta http-equiv=\"Content-Security-Policy\" content=\"p\">";
  const Placement cases[] = {
      {"<!doctype html><html><head><title>t</title></head></html>",
       "<!doctype html><html><head>" + m + "<title>t</title></head></html>"},
      {"<!DOCTYPE html>\n<HTML>\n<HEAD lang=\"en\">\n<script src=a.js></script>",
       "<!DOCTYPE html>\n<HTML>\n<HEAD lang=\"en\">" + m + "\n<script src=a.js></script>"},
      {"<!doctype html><!-- <head> --><html><head></head>",
       "<!doctype html><!-- <head> --><html><head>" + m + "</head>"},
      {"<!doctype html><html><body>x</body></html>",
       "<!doctype html><html>" + m + "<body>x</body></html>"},
      {"<!doctype html><html><header></header>", "<!doctype html><html>" + m + "<header></header>"},
      {"<!doctype html><script>x()</script><head>",
       "<!doctype html>" + m + "<script>x()</script><head>"},
      {"plain text", m + "plain text"},
  };
  for (const auto& c : cases) EXPECT_EQ(with_policy_element(c.html, "p"), c.expected) << c.html;
}

// A bare quote would end the attribute and cut the policy short. The ampersand must not be escaped
// after the quote, or "&quot;" would turn into "&amp;quot;".
TEST(PolicyElement, QuotesTheAttributeValue) {
  EXPECT_EQ(with_policy_element("<head>", "a\"b&c"),
            "<head><meta http-equiv=\"Content-Security-Policy\" content=\"a&quot;b&amp;c\">");
}

// The PolicySources test reuses this type, and there `hashes` holds origins to add.
struct PolicyCase {
  std::string policy;
  std::vector<std::string> hashes;
  std::string expected;
};

// Directive names must match whole, so script-src-elem is left alone. Without a script-src, a new
// one is appended that starts with the default-src sources, here 'self' and https:. Browsers stop
// consulting default-src for scripts once script-src exists, so leaving those out would block
// scripts that were allowed before. An empty hash list changes nothing.
TEST(PolicyHashes, AreAddedToScriptSrcOnly) {
  const PolicyCase cases[] = {
      {"default-src 'self'; script-src 'self'; base-uri 'self'",
       {"'h1'", "'h2'"},
       "default-src 'self'; script-src 'self' 'h1' 'h2'; base-uri 'self'"},
      {"script-src-elem 'self'; script-src 'self'",
       {"'h'"},
       "script-src-elem 'self'; script-src 'self' 'h'"},
      {"default-src 'self'; script-src 'self'", {}, "default-src 'self'; script-src 'self'"},
      {"default-src 'self' https:; img-src *",
       {"'h'"},
       "default-src 'self' https:; img-src *; script-src 'self' https: 'h'"},
      {"default-src 'self'; script-src 'self' 'wasm-unsafe-eval'",
       {"'h'"},
       "default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'h'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(policy_with_script_hashes(c.policy, c.hashes), c.expected) << c.policy;
  }
}

// The same rules for a directive named by the caller. In the second case connect-src-x is no
// match, so a new connect-src takes over 'self' from default-src before the origin is added.
TEST(PolicySources, TheByteChannelsOriginJoinsConnectSrcOrItsFallback) {
  const PolicyCase cases[] = {
      {"default-src 'self'; connect-src 'self' ipc:; script-src 'self'",
       {"ws://127.0.0.1:4000"},
       "default-src 'self'; connect-src 'self' ipc: ws://127.0.0.1:4000; script-src 'self'"},
      {"default-src 'self'; connect-src-x 'self'",
       {"ws://127.0.0.1:4000"},
       "default-src 'self'; connect-src-x 'self'; connect-src 'self' ws://127.0.0.1:4000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(policy_with_sources(c.policy, "connect-src", c.hashes), c.expected) << c.policy;
  }
}

// Only the text after the last dot of the file name counts, so "pdf.worker.min-AbCd1234.mjs" is a
// script and the dot in "/dotted.dir/" is ignored. The extension matches in either letter case,
// although asset keys themselves are case-sensitive. Unknown or absent extensions give
// application/octet-stream.
TEST(MimeType, FollowsTheExtension) {
  const std::map<std::string, std::string> types = {
      {"/index.html", "text/html"},
      {"/assets/index-AbCd1234.js", "text/javascript"},
      {"/assets/pdf.worker.min-AbCd1234.mjs", "text/javascript"},
      {"/assets/index-AbCd1234.css", "text/css"},
      {"/mark.svg", "image/svg+xml"},
      {"/assets/manrope-latin-500-normal-BYYD-dBL.woff2", "font/woff2"},
      {"/assets/dm-sans-latin-400-normal-AbCd1234.woff", "font/woff"},
      {"/camera-effects/wasm/vision_wasm_internal.wasm", "application/wasm"},
      {"/camera-effects/selfie_segmenter.tflite", "application/octet-stream"},
      {"/camera-effects/README.md", "text/markdown"},
      {"/camera-effects/LICENSE.txt", "text/plain"},
      {"/pdfjs/6.4.299/cmaps/78-EUC-H.bcmap", "application/octet-stream"},
      {"/pdfjs/6.4.299/standard_fonts/FoxitDingbats.pfb", "application/x-font-type1"},
      {"/pdfjs/6.4.299/standard_fonts/LiberationSans-Bold.ttf", "font/ttf"},
      {"/pdfjs/6.4.299/standard_fonts/LICENSE_FOXIT", "application/octet-stream"},
      {"/UPPER.SVG", "image/svg+xml"},
      {"/dotted.dir/noextension", "application/octet-stream"},
  };
  for (const auto& [key, type] : types) EXPECT_EQ(mime_type_for(key), type) << key;
}

}  // namespace
}  // namespace platform
