// UTF-8 helpers for the URL parser, which sees its input as UTF-8 bytes.
#pragma once

#include <string>
#include <string_view>

namespace platform::url_detail {

// The input with every ill-formed UTF-8 sequence replaced by U+FFFD, as decoding to scalar values
// does; afterwards every byte above 0x7F belongs to a well-formed code point.
std::string utf8_scrub(std::string_view input);

bool is_ascii(std::string_view input);
bool is_well_formed(std::string_view input);

}  // namespace platform::url_detail
