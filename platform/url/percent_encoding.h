// Percent-encoding and -decoding with the URL Standard's encode sets.
#pragma once

#include <string>
#include <string_view>

namespace platform::url_detail {

// Each set contains the one before it plus a few code points, except `kSpecialQuery`, which
// extends `kQuery`. Every set contains all bytes above 0x7E.
enum class EncodeSet {
  kC0Control,
  kFragment,
  kQuery,
  kSpecialQuery,
  kPath,
  kUserinfo,
  kComponent,
  kFormUrlencoded,
};

bool in_encode_set(unsigned char c, EncodeSet set);

// Appends `c`, as "%XX" when it is in `set`.
void append_percent_encoded(std::string& out, unsigned char c, EncodeSet set);
std::string percent_encode(std::string_view input, EncodeSet set);

// Replaces each "%XX" with its byte; a "%" without two hex digits stays as it is.
std::string percent_decode(std::string_view input);

}  // namespace platform::url_detail
