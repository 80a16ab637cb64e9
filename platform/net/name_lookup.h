// Name lookup under a deadline. The system resolver cannot be interrupted, so lookups run on a
// small pool of their own: a hung lookup holds up other lookups at worst, never the runtime's
// blocking work, and the caller stops waiting for it when its deadline passes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/system/error_code.hpp>

#include "platform/runtime/runtime.h"

namespace platform::net {

using Endpoints = boost::asio::ip::tcp::resolver::results_type;

// The addresses of `host` (a name, or an address literal without brackets, answered at once, as
// is "localhost": 127.0.0.1 then ::1), or the failure: the resolver's, or a time-out when the
// deadline passes first. Safe to await from any executor.
Task<std::pair<boost::system::error_code, Endpoints>> resolve(std::string host, std::uint16_t port,
                                                              Clock::time_point deadline);

}  // namespace platform::net
