// The application/x-www-form-urlencoded parser, for query strings and form bodies.
#include "platform/base/utf8.h"
#include "platform/url/percent_encoding.h"
#include "platform/url/url.h"

namespace platform {
namespace {

// "+" means space; after percent-decoding, bytes that are not UTF-8 become U+FFFD.
std::string decode_form_component(std::string_view input) {
  // Plus signs are replaced before percent-decoding, so an encoded plus survives: "a+b%2Bc" gives
  // "a b+c".
  std::string plus_replaced(input);
  for (char& c : plus_replaced) {
    if (c == '+') c = ' ';
  }
  return replace_invalid_utf8(url_detail::percent_decode(plus_replaced));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> parse_form_urlencoded(std::string_view input) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t start = 0;
  // When no "&" is left, `end` is the input size and `start` moves one past it, which ends the
  // loop.
  while (start <= input.size()) {
    std::size_t end = input.find('&', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view sequence = input.substr(start, end - start);
    start = end + 1;
    if (sequence.empty()) continue;
    // The pair is split before decoding, so "%3D" and "%26" stay data. Only the first "="
    // separates: "a=b=c" gives "a" and "b=c", and a sequence without one is all name.
    const std::size_t equals = sequence.find('=');
    const std::string_view name = sequence.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : sequence.substr(equals + 1);
    pairs.emplace_back(decode_form_component(name), decode_form_component(value));
  }
  return pairs;
}

}  // namespace platform
