// URLs parsed by the WHATWG URL Standard's basic URL parser, as browsers parse them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct Url {
  std::string scheme;    // lower-case, without ":"
  std::string username;  // percent-encoded as serialised
  std::string password;
  std::optional<std::string> host;    // serialised host: domain, "1.2.3.4", "[::1]", opaque, or ""
  std::optional<std::uint16_t> port;  // none when absent or the scheme's default
  // A special or hierarchical URL has path segments; a URL with an opaque path has one string.
  bool opaque_path = false;
  std::vector<std::string> path;
  std::optional<std::string> query;     // without "?"
  std::optional<std::string> fragment;  // without "#"

  bool is_special() const;
  // The full serialisation (the href).
  std::string href() const;
  // "/a/b" for segments, the opaque path as it is otherwise.
  std::string pathname() const;
  // "" or "?" + query, "" or "#" + fragment, as the URL API shows them.
  std::string search() const;
  std::string hash() const;
  // "scheme://host[:port]" for tuple origins, "null" for opaque ones.
  std::string origin() const;
  std::string host_and_port() const;
};

// Parses `input` against an optional base URL. Nothing on failure.
std::optional<Url> parse_url(std::string_view input, const Url* base = nullptr);

// Host parsing on its own (domain to ASCII, IPv4, IPv6); the serialised host or nothing.
std::optional<std::string> parse_host(std::string_view input, bool is_opaque = false);

// application/x-www-form-urlencoded: name-value pairs, "+" as space, percent-decoded.
std::vector<std::pair<std::string, std::string>> parse_form_urlencoded(std::string_view input);

}  // namespace platform
