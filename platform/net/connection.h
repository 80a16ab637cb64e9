// One client connection as this folder's clients open it: name lookup, plain TCP only to a
// loopback address, TLS with peer checks otherwise, all under one deadline by the runtime's
// clock. Seen only by the HTTP and WebSocket clients (it brings in Asio's TLS streams). The
// connection is used from one task; its alarm rings on that task's executor.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>

#include "platform/base/result.h"
#include "platform/net/loopback.h"
#include "platform/net/name_lookup.h"
#include "platform/net/tls_setup.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"

namespace platform::net::detail {

bool has_control_or_space(std::string_view text, bool allow_space);
bool is_token(std::string_view text);
// The host as a name to resolve or an address literal: IPv6 without its brackets.
std::string bare_host(const Url& url);
bool all_loopback(const Endpoints& endpoints);

class Connection {
 public:
  using Plain = boost::asio::ip::tcp::socket;
  using Secure = boost::asio::ssl::stream<boost::asio::ip::tcp::socket>;

  // Looks the host up, connects and, for "https" and "wss", shakes hands with peer checks. The
  // deadline stays armed afterwards (see arm).
  Task<Result<void>> open(const Url& url, Clock::time_point deadline,
                          boost::asio::ssl::context& tls);

  // From now on, `deadline` ends whatever the connection waits for by closing its socket; a
  // later call replaces it.
  void arm(Clock::time_point deadline);
  void disarm() { alarm_.reset(); }
  // Closes the socket; pending operations fail.
  void close_socket();
  bool secure() const { return secure_ != nullptr; }
  Plain& plain() { return *plain_; }
  Secure& tls() { return *secure_; }

  template <class Operation>
  auto with_stream(Operation operation) -> decltype(operation(std::declval<Plain&>())) {
    if (secure_) co_return co_await operation(*secure_);
    co_return co_await operation(*plain_);
  }

  // The failure as a diagnostic: "timed out" once the deadline has rung.
  std::string describe(const boost::system::error_code& failure) const;
  bool timed_out() const { return timed_out_; }

 private:
  boost::asio::any_io_executor executor_;
  std::optional<Plain> plain_;  // used directly for plain connections, moved under TLS otherwise
  std::unique_ptr<Secure> secure_;
  bool timed_out_ = false;
  // Declared last: dropped first, so it never rings into a stream being destroyed.
  std::optional<Alarm> alarm_;
};

}  // namespace platform::net::detail
