// Percent-encoding and -decoding with the URL Standard's encode sets.
#pragma once

#include "platform/base/percent_decode.h"

#include <array>
#include <cstddef>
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

namespace encode_sets {

constexpr bool c0_control(unsigned char c) {
  return c < 0x20 || c > 0x7E;
}

constexpr bool fragment(unsigned char c) {
  return c0_control(c) || c == ' ' || c == '"' || c == '<' || c == '>' || c == '`';
}

constexpr bool query(unsigned char c) {
  return c0_control(c) || c == ' ' || c == '"' || c == '#' || c == '<' || c == '>';
}

constexpr bool special_query(unsigned char c) {
  return query(c) || c == '\'';
}

constexpr bool path(unsigned char c) {
  return query(c) || c == '?' || c == '^' || c == '`' || c == '{' || c == '}';
}

constexpr bool userinfo(unsigned char c) {
  return path(c) || c == '/' || c == ':' || c == ';' || c == '=' || c == '@' ||
         (c >= '[' && c <= ']') || c == '|';
}

constexpr bool component(unsigned char c) {
  return userinfo(c) || (c >= '$' && c <= '&') || c == '+' || c == ',';
}

constexpr bool form_urlencoded(unsigned char c) {
  return component(c) || c == '!' || (c >= '\'' && c <= ')') || c == '~';
}

// The sets as one lookup table per set, since the parser asks for every byte it copies.
using Table = std::array<bool, 256>;

template <typename Predicate>
constexpr Table make_table(Predicate predicate) {
  Table table{};
  for (std::size_t c = 0; c < table.size(); ++c)
    table[c] = predicate(static_cast<unsigned char>(c));
  return table;
}

inline constexpr std::array<Table, 8> kTables = {
    make_table(c0_control), make_table(fragment),
    make_table(query),      make_table(special_query),
    make_table(path),       make_table(userinfo),
    make_table(component),  make_table(form_urlencoded),
};

}  // namespace encode_sets

inline bool in_encode_set(unsigned char c, EncodeSet set) {
  return encode_sets::kTables[static_cast<std::size_t>(set)][c];
}

// Appends `c`, as "%XX" when it is in `set`.
inline void append_percent_encoded(std::string& out, unsigned char c, EncodeSet set) {
  if (!in_encode_set(c, set)) {
    out.push_back(static_cast<char>(c));
    return;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  const char encoded[3] = {'%', kHex[c >> 4], kHex[c & 0xF]};
  out.append(encoded, 3);
}

std::string percent_encode(std::string_view input, EncodeSet set);

using platform::percent_decode;

}  // namespace platform::url_detail
