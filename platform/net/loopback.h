// The one rule for unencrypted connections: only to this computer.
#pragma once

#include <string_view>

namespace platform::net {

// "localhost" exactly, an IPv4 address in 127.0.0.0/8, or [::1]; `host` as the URL parser
// serialises it.
bool is_loopback_host(std::string_view host);

}  // namespace platform::net
