/*
 * Turns the text a user typed into a service base URL. The text is trimmed of Unicode white space
 * at both ends, parsed, checked against the scheme and shape rules, and serialised again without
 * its final slash.
 */
#include "src/collaboration/service_url.h"

#include <cstdint>

#include "platform/net/loopback.h"
#include "platform/url/url.h"

namespace teamloft::collaboration {
namespace {

bool is_unicode_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f ||
         c == 0x3000;
}

// Decodes the UTF-8 sequence starting at `pos`; its length goes to `length`. Invalid bytes decode
// as U+FFFD (never white space), so they stop the trimming.
char32_t decode_at(std::string_view text, std::size_t pos, std::size_t& length) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(pos);
  // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
  std::size_t count = lead < 0x80         ? 1
                      : lead >> 5 == 0x6  ? 2
                      : lead >> 4 == 0xe  ? 3
                      : lead >> 3 == 0x1e ? 4
                                          : 0;
  if (count == 0 || pos + count > text.size()) {
    length = 1;
    return 0xfffd;
  }
  // The mask keeps the lead byte's payload bits. For C2 A0, 0x7f >> 2 is 0x1f, which leaves 2;
  // then 2 << 6 | 0x20 is 0xa0, the no-break space.
  char32_t c = count == 1 ? lead : lead & (0x7f >> count);
  for (std::size_t i = 1; i < count; ++i) {
    if ((byte(pos + i) & 0xc0) != 0x80) {
      length = 1;
      return 0xfffd;
    }
    c = c << 6 | (byte(pos + i) & 0x3f);
  }
  length = count;
  return c;
}

std::string_view trim_unicode_white_space(std::string_view text) {
  std::size_t length = 0;
  while (!text.empty() && is_unicode_white_space(decode_at(text, 0, length))) {
    text.remove_prefix(length);
  }
  // From the end: find the start of the last character by skipping continuation bytes.
  while (!text.empty()) {
    std::size_t start = text.size() - 1;
    // Goes back over at most three continuation bytes, as a UTF-8 character has four bytes at
    // most.
    while (start > 0 && text.size() - start < 4 &&
           (static_cast<std::uint8_t>(text[start]) & 0xc0) == 0x80) {
      --start;
    }
    const char32_t c = decode_at(text, start, length);
    // The decoded character must end exactly at the end of the text; otherwise stray bytes follow
    // it and removing `length` bytes would cut in the wrong place.
    if (start + length != text.size() || !is_unicode_white_space(c)) break;
    text.remove_suffix(length);
  }
  return text;
}

}  // namespace

platform::Result<std::string> validate_service_url(std::string_view text) {
  const auto url = platform::parse_url(trim_unicode_white_space(text));
  if (!url) return platform::error(kEnterValidServiceUrl);
  const bool loopback = url->host && platform::net::is_loopback_host(*url->host);
  const bool scheme_ok = url->scheme == "https" || (url->scheme == "http" && loopback);
  // The path must be "/", so a base with a path of its own is refused.
  const bool bare = url->username.empty() && url->password.empty() && !url->query &&
                    !url->fragment && !url->opaque_path && url->pathname() == "/";
  if (!scheme_ok || !bare) return platform::error(kUseHttpsServiceUrl);
  std::string base = url->href();
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

}  // namespace teamloft::collaboration
