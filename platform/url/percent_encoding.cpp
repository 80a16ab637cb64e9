/*
 * Encodes a string byte by byte; the reserved size is a minimum, as an encoded byte takes three
 * characters.
 */
#include "platform/url/percent_encoding.h"
#include "platform/base/hex.h"

namespace platform::url_detail {
namespace {}  // namespace

std::string percent_encode(std::string_view input, EncodeSet set) {
  std::string out;
  out.reserve(input.size());
  for (char c : input) append_percent_encoded(out, static_cast<unsigned char>(c), set);
  return out;
}

}  // namespace platform::url_detail
