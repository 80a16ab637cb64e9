// Parses arbitrary bytes and checks that serialising is stable: the href of a parsed URL parses
// again to the same href. The first byte chooses a base URL, so relative resolution is covered.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/url/url.h"

namespace {

const platform::Url* base_for(std::uint8_t selector) {
  static const auto web = platform::parse_url("https://user:pw@example.org:8080/a/b?q#f");
  static const auto file = platform::parse_url("file:///C:/dir/file");
  static const auto opaque = platform::parse_url("teamloft:open?x#y");
  static const auto app = platform::parse_url("app://localhost/dir/index.html");
  switch (selector % 5) {
    case 1:
      return &*web;
    case 2:
      return &*file;
    case 3:
      return &*opaque;
    case 4:
      return &*app;
    default:
      return nullptr;
  }
}

void check_idempotent(const platform::Url& url) {
  const std::string href = url.href();
  const auto again = platform::parse_url(href);
  if (!again || again->href() != href) {
    std::fprintf(stderr, "href does not re-parse to itself: \"%s\" -> %s\n", href.c_str(),
                 again ? ("\"" + again->href() + "\"").c_str() : "failure");
    std::abort();
  }
  (void)url.origin();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (const auto url = platform::parse_url(input, base_for(data[0]))) check_idempotent(*url);
  (void)platform::parse_form_urlencoded(input);
  return 0;
}
