/*
 * Decodes in one pass from left to right and never reads its own output again, so "%2541" gives
 * "%41", not "A".
 */
#include "platform/base/percent_decode.h"

#include "platform/base/hex.h"

namespace platform {

std::string percent_decode(std::string_view input) {
  std::string out;
  out.reserve(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    // Both digits must lie inside the input: "%4" fails this test and is copied unchanged.
    if (input[i] == '%' && i + 2 < input.size()) {
      const int high = hex_digit_value(input[i + 1]);
      const int low = hex_digit_value(input[i + 2]);
      if (high >= 0 && low >= 0) {
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(input[i]);
  }
  return out;
}

}  // namespace platform
