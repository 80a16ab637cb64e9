// UTF-8 text as a browser reads it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// `bytes` with every ill-formed sequence replaced by U+FFFD, one replacement per maximal
// ill-formed subpart, the way a browser's decoder does it.
std::string replace_invalid_utf8(std::string_view bytes);

// True when `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool is_valid_utf8(std::string_view bytes);

bool is_ascii(std::string_view bytes);

// The number of Unicode scalar values of well-formed UTF-8 `text` (lead bytes counted).
std::size_t count_scalar_values(std::string_view text);

}  // namespace platform
