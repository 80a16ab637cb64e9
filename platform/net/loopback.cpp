#include "platform/net/loopback.h"

namespace platform::net {
namespace {

bool is_ipv4_in_loopback_net(std::string_view host) {
  if (host.substr(0, 4) != "127.") return false;
  // The parser serialises IPv4 hosts as four decimal octets; a domain can never end in a number.
  for (char c : host) {
    if (c != '.' && (c < '0' || c > '9')) return false;
  }
  return true;
}

}  // namespace

bool is_loopback_host(std::string_view host) {
  return host == "localhost" || host == "[::1]" || is_ipv4_in_loopback_net(host);
}

}  // namespace platform::net
