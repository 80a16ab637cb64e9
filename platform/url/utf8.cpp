#include "platform/url/utf8.h"

namespace platform::url_detail {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// What a lead byte promises: the sequence length and the range of its second byte, which excludes
// overlong forms, surrogates and values above U+10FFFF. Length 0 for bytes that cannot lead.
struct Lead {
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
};

Lead lead_of(unsigned char b0) {
  Lead lead;
  if (b0 < 0x80) {
    lead.length = 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    lead.length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    lead.length = 3;
    if (b0 == 0xE0) lead.low = 0xA0;
    if (b0 == 0xED) lead.high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    lead.length = 4;
    if (b0 == 0xF0) lead.low = 0x90;
    if (b0 == 0xF4) lead.high = 0x8F;
  }
  return lead;
}

// Number of bytes at the start of `s` that fit the sequence its first byte begins. Equal to the
// lead's length for a well-formed sequence; otherwise the "maximal subpart" that one U+FFFD
// replaces (at least one byte).
std::size_t matched_length(std::string_view s, const Lead& lead) {
  if (lead.length <= 1) return 1;
  std::size_t n = 1;
  while (n < lead.length && n < s.size()) {
    const auto b = static_cast<unsigned char>(s[n]);
    const unsigned char low = n == 1 ? lead.low : 0x80;
    const unsigned char high = n == 1 ? lead.high : 0xBF;
    if (b < low || b > high) break;
    ++n;
  }
  return n;
}

}  // namespace

bool is_well_formed(std::string_view input) {
  std::size_t i = 0;
  while (i < input.size()) {
    const auto b0 = static_cast<unsigned char>(input[i]);
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    const Lead lead = lead_of(b0);
    if (lead.length == 0 || matched_length(input.substr(i), lead) != lead.length) return false;
    i += lead.length;
  }
  return true;
}

std::string utf8_scrub(std::string_view input) {
  if (is_well_formed(input)) return std::string(input);
  std::string out;
  out.reserve(input.size());
  std::size_t i = 0;
  while (i < input.size()) {
    const std::string_view rest = input.substr(i);
    const Lead lead = lead_of(static_cast<unsigned char>(rest[0]));
    const std::size_t n = matched_length(rest, lead);
    if (lead.length != 0 && n == lead.length) {
      out.append(rest.substr(0, n));
    } else {
      out.append(kReplacement);
    }
    i += n;
  }
  return out;
}

bool is_ascii(std::string_view input) {
  for (char c : input) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace platform::url_detail
