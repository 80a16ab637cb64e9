// The host parser: bracketed IPv6, opaque hosts of non-special URLs, and domains, which become
// IPv4 addresses when their last label is a number.
#include "platform/base/utf8.h"
#include "platform/url/idna.h"
#include "platform/url/ip_address.h"
#include "platform/url/percent_encoding.h"
#include "platform/url/url.h"

namespace platform {
namespace {

using namespace url_detail;

bool is_forbidden_host_code_point(unsigned char c) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the NUL at the front as part of the set; built from a plain C string,
  // the view would end there and be empty.
  static constexpr std::string_view kForbidden = "\0\t\n\r #/:<>?@[\\]^|"sv;
  return kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_forbidden_domain_code_point(unsigned char c) {
  return is_forbidden_host_code_point(c) || c <= 0x1F || c == '%' || c == 0x7F;
}

template <typename Predicate>
bool contains_any(std::string_view input, Predicate forbidden) {
  for (char c : input) {
    if (forbidden(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

// The text is not decoded here, and "%" is not forbidden, so existing escapes pass through
// unchanged. Empty input gives an empty host, not a failure.
std::optional<std::string> parse_opaque_host(std::string_view input) {
  if (contains_any(input, is_forbidden_host_code_point)) return std::nullopt;
  return percent_encode(input, EncodeSet::kC0Control);
}

std::optional<std::string> parse_domain(std::string_view input) {
  // Decoding comes before the forbidden check, so an escaped delimiter cannot slip into a domain:
  // "a%2Fb" decodes to "a/b" and fails.
  const std::string domain = replace_invalid_utf8(percent_decode(input));
  std::optional<std::string> ascii = domain_to_ascii(domain);
  if (!ascii || contains_any(*ascii, is_forbidden_domain_code_point)) return std::nullopt;
  if (ends_in_a_number(*ascii)) {
    const auto address = parse_ipv4(*ascii);
    if (!address) return std::nullopt;
    return serialize_ipv4(*address);
  }
  return ascii;
}

}  // namespace

std::optional<std::string> parse_host(std::string_view input, bool is_opaque) {
  if (!input.empty() && input.front() == '[') {
    if (input.size() < 2 || input.back() != ']') return std::nullopt;
    const auto address = parse_ipv6(input.substr(1, input.size() - 2));
    if (!address) return std::nullopt;
    return "[" + serialize_ipv6(*address) + "]";
  }
  // This stands before the empty check because an opaque host may be empty and a domain may not.
  if (is_opaque) return parse_opaque_host(input);
  if (input.empty()) return std::nullopt;
  return parse_domain(input);
}

}  // namespace platform
