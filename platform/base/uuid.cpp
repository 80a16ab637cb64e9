/*
 * Reads, writes and creates UUIDs held as 16 bytes in text order. parse_uuid picks the accepted
 * form by length alone and strips any wrapper before parse_digits reads the digits; new_v4_uuid
 * takes random bytes from the system and stamps the version and variant on them. Parsing and
 * hyphenated() both place hyphens before bytes 4, 6, 8 and 10, so the two must change together.
 */
#include "platform/base/uuid.h"
#include "platform/base/hex.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Reads 32 hex digits from `text`, allowing hyphens exactly at the hyphenated positions when
// `hyphenated` is set.
std::optional<Uuid> parse_digits(std::string_view text, bool hyphenated) {
  // The text must be exactly 32 characters long, or 36 when hyphenated; parse_uuid ensures this,
  // and pos is not checked against the end here.
  Uuid uuid;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    if (hyphenated && (i == 4 || i == 6 || i == 8 || i == 10)) {
      if (text[pos] != '-') return std::nullopt;
      ++pos;
    }
    const int high = hex_digit_value(text[pos]);
    const int low = hex_digit_value(text[pos + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    uuid.bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    pos += 2;
  }
  return uuid;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::string Uuid::hyphenated() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (std::size_t i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0x0f]);
  }
  return text;
}

std::optional<Uuid> parse_uuid(std::string_view text) {
  switch (text.size()) {
    case 32:
      return parse_digits(text, false);
    case 36:
      return parse_digits(text, true);
    case 38:
      if (text.front() != '{' || text.back() != '}') return std::nullopt;
      return parse_digits(text.substr(1, 36), true);
    case 45:
      // The prefix matches in either case, so "URN:UUID:" passes too.
      if (!equals_ignoring_ascii_case(text.substr(0, 9), "urn:uuid:")) return std::nullopt;
      return parse_digits(text.substr(9), true);
    default:
      return std::nullopt;
  }
}

Result<Uuid> new_v4_uuid() {
  Uuid uuid;
  std::size_t filled = 0;
  while (filled < uuid.bytes.size()) {
    // One call may give fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // until all 16 are filled.
    const ssize_t got = getrandom(uuid.bytes.data() + filled, uuid.bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return error(std::string("could not read the system random source: ") + std::strerror(errno));
    }
    filled += static_cast<std::size_t>(got);
  }
  // Version 4 goes in the high half of byte 6 and the variant bits 10 at the top of byte 8: 0xff
  // becomes 0x4f and 0xbf.
  uuid.bytes[6] = static_cast<std::uint8_t>((uuid.bytes[6] & 0x0f) | 0x40);
  uuid.bytes[8] = static_cast<std::uint8_t>((uuid.bytes[8] & 0x3f) | 0x80);
  return uuid;
}

}  // namespace platform
