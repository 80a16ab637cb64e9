// IPv4 and IPv6 addresses as the URL Standard's host parser reads and writes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::url_detail {

using Ipv6Address = std::array<std::uint16_t, 8>;

// Whether an ASCII domain's last label is a number, which makes the whole host an IPv4 address
// (or a failure), never a domain.
bool ends_in_a_number(std::string_view domain);

// Dotted forms with one to four parts, each decimal, octal ("0" prefix) or hex ("0x" prefix).
std::optional<std::uint32_t> parse_ipv4(std::string_view input);
std::string serialize_ipv4(std::uint32_t address);

// The text between the brackets.
std::optional<Ipv6Address> parse_ipv6(std::string_view input);
// Lower-case hex pieces with the first longest run of two or more zero pieces as "::", no brackets.
std::string serialize_ipv6(const Ipv6Address& address);

}  // namespace platform::url_detail
