// The IPv6 half of ip_address.h: pieces of up to four hex digits, one "::" compression, and an
// optional dotted IPv4 tail.
#include "platform/base/hex.h"
#include "platform/url/ip_address.h"

namespace platform::url_detail {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Reads an address in a single pass over the text; `read` works once per object, since nothing
// resets the position. `piece_` is the next piece to fill, and `compress_` is the index of the
// first piece after "::", unset while none was seen.
class Ipv6Reader {
 public:
  explicit Ipv6Reader(std::string_view input) : input_(input) {}

  std::optional<Ipv6Address> read() {
    if (peek() == ':') {
      if (peek(1) != ':') return std::nullopt;
      // A leading "::" takes both colons and leaves piece 0 as zero, so in "::1" the 1 is first
      // stored in piece 1.
      pos_ += 2;
      compress_ = ++piece_;
    }
    while (!at_end()) {
      // Text left after eight pieces is an error; the check also keeps `piece_` within the array
      // for the writes below.
      if (piece_ == 8) return std::nullopt;
      if (peek() == ':') {
        // `read_piece` has already taken the colon after its piece, so a colon here is the second
        // of a "::". A second compression would be ambiguous and fails.
        if (compress_) return std::nullopt;
        ++pos_;
        compress_ = ++piece_;
        continue;
      }
      if (!read_piece()) return std::nullopt;
      if (ipv4_done_) break;
    }
    if (compress_) {
      move_compressed_pieces();
    } else if (piece_ != 8) {
      return std::nullopt;
    }
    return address_;
  }

 private:
  bool at_end() const { return pos_ >= input_.size(); }
  char peek(std::size_t ahead = 0) const {
    return pos_ + ahead < input_.size() ? input_[pos_ + ahead] : '\0';
  }

  // One hex piece and the ":" after it, or the IPv4 tail.
  bool read_piece() {
    unsigned value = 0;
    std::size_t length = 0;
    while (length < 4 && hex_digit_value(peek()) >= 0) {
      value = value * 16 + hex_digit_value(peek());
      ++pos_;
      ++length;
    }
    if (peek() == '.') {
      if (length == 0) return false;
      // The digits were read as hex but belong to the first decimal number, so the position goes
      // back for the tail to read them again.
      pos_ -= length;
      ipv4_done_ = true;
      return read_ipv4_tail();
    }
    if (peek() == ':') {
      ++pos_;
      // A single colon at the end fails, but "1::" passes, as its second colon is still unread
      // here.
      if (at_end()) return false;
    } else if (!at_end()) {
      return false;
    }
    address_[piece_++] = static_cast<std::uint16_t>(value);
    return true;
  }

  bool read_ipv4_tail() {
    // The tail fills two pieces, so it can start at piece 6 at the latest.
    if (piece_ > 6) return false;
    int numbers_seen = 0;
    while (!at_end()) {
      if (numbers_seen > 0) {
        if (peek() != '.' || numbers_seen >= 4) return false;
        ++pos_;
      }
      if (!is_digit(peek())) return false;
      int number = -1;
      while (is_digit(peek())) {
        if (number == 0) return false;  // no leading zeros
        number = (number < 0 ? 0 : number * 10) + (peek() - '0');
        if (number > 255) return false;
        ++pos_;
      }
      // Two numbers share a piece, the first as its high byte: "192.168" gives 192 * 256 + 168, or
      // 0xC0A8.
      address_[piece_] = static_cast<std::uint16_t>(address_[piece_] * 0x100 + number);
      ++numbers_seen;
      if (numbers_seen == 2 || numbers_seen == 4) ++piece_;
    }
    return numbers_seen == 4;
  }

  // The pieces read after "::" go to the end of the address.
  void move_compressed_pieces() {
    // Works backwards from the last piece, swapping with zeros. For "1::2", `compress_` is 2 and
    // `piece_` is 3, so one swap moves the 2 from piece 2 to piece 7.
    std::size_t swaps = piece_ - *compress_;
    std::size_t index = 7;
    while (index != 0 && swaps > 0) {
      std::swap(address_[index], address_[*compress_ + swaps - 1]);
      --index;
      --swaps;
    }
  }

  std::string_view input_;
  std::size_t pos_ = 0;
  std::size_t piece_ = 0;
  std::optional<std::size_t> compress_;
  bool ipv4_done_ = false;
  Ipv6Address address_{};
};

// Start of the first longest run of zero pieces, if one is at least two long.
std::optional<std::size_t> compressed_run(const Ipv6Address& address) {
  std::optional<std::size_t> best;
  // Starting at 1 with a strict comparison rules out single zeros and keeps the earlier of two
  // equal runs.
  std::size_t best_length = 1;
  for (std::size_t i = 0; i < address.size();) {
    std::size_t j = i;
    while (j < address.size() && address[j] == 0) ++j;
    if (j - i > best_length) {
      best = i;
      best_length = j - i;
    }
    i = j == i ? i + 1 : j;
  }
  return best;
}

}  // namespace

std::optional<Ipv6Address> parse_ipv6(std::string_view input) {
  return Ipv6Reader(input).read();
}

std::string serialize_ipv6(const Ipv6Address& address) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::optional<std::size_t> compress = compressed_run(address);
  std::string out;
  bool skipping_zeros = false;
  for (std::size_t i = 0; i < address.size(); ++i) {
    if (skipping_zeros && address[i] == 0) continue;
    skipping_zeros = false;
    if (compress == i) {
      // After an earlier piece its own ":" is already written, so one more completes the "::".
      out += i == 0 ? "::" : ":";
      skipping_zeros = true;
      continue;
    }
    bool leading = true;
    for (int shift = 12; shift >= 0; shift -= 4) {
      const unsigned digit = (address[i] >> shift) & 0xF;
      // Leading zeros are dropped, but the last digit is kept, so a zero piece outside the run
      // prints "0".
      if (leading && digit == 0 && shift > 0) continue;
      leading = false;
      out.push_back(kHex[digit]);
    }
    if (i != 7) out.push_back(':');
  }
  return out;
}

}  // namespace platform::url_detail
