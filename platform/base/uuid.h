// UUID texts from the page are accepted in four forms only: 32 hex digits, hyphenated 8-4-4-4-12,
// the hyphenated form in braces, or the RFC 4122 URN (prefix in either case). Hex digits of
// either case. Nothing else: no spaces, no trailing characters.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform {

struct Uuid {
  std::array<std::uint8_t, 16> bytes{};

  // 36 lower-case characters in groups of 8, 4, 4, 4 and 12.
  std::string hyphenated() const;
  friend bool operator==(const Uuid&, const Uuid&) = default;
};

std::optional<Uuid> parse_uuid(std::string_view text);

// Version 4 from 16 bytes of the operating system's random source.
Result<Uuid> new_v4_uuid();

}  // namespace platform
