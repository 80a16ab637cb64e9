#include "platform/net/name_lookup.h"

#include <boost/asio/error.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/thread_pool.hpp>

namespace platform::net {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

namespace {

// Kept for the whole process, like the runtime: a lookup may still run while statics go.
asio::thread_pool& lookup_pool() {
  static auto* pool = new asio::thread_pool(4);
  return *pool;
}

}  // namespace

Task<std::pair<error_code, Endpoints>> resolve(std::string host, std::uint16_t port,
                                               Clock::time_point deadline) {
  using Outcome = std::pair<error_code, Endpoints>;
  error_code not_literal;
  const auto address = asio::ip::make_address(host, not_literal);
  if (!not_literal) {
    co_return Outcome{error_code(),
                      Endpoints::create(tcp::endpoint(address, port), host, std::to_string(port))};
  }
  // "localhost" is this computer by definition, whatever a hosts file says: answered here without
  // a lookup (and without a thread hop), IPv4 first as most local servers listen there.
  if (host == "localhost") {
    const tcp::endpoint loopback[] = {tcp::endpoint(asio::ip::address_v4::loopback(), port),
                                      tcp::endpoint(asio::ip::address_v6::loopback(), port)};
    co_return Outcome{error_code(), Endpoints::create(std::begin(loopback), std::end(loopback),
                                                      host, std::to_string(port))};
  }
  // The lookup cannot be interrupted: past the deadline it is abandoned on the pool.
  auto found = co_await run_on_until(lookup_pool().get_executor(), deadline, [host, port] {
    asio::io_context local;
    tcp::resolver resolver(local);
    Outcome found;
    found.second = resolver.resolve(host, std::to_string(port), found.first);
    return found;
  });
  if (!found) co_return Outcome{asio::error::timed_out, {}};
  co_return std::move(*found);
}

}  // namespace platform::net
