// TLS as every client of this folder speaks it: TLS 1.2 or later, the peer verified against the
// system's certificate authorities (and any the caller adds), the host name or address checked.
// Seen only by this folder's translation units and its tests.
#pragma once

#include <string>

#include <boost/asio/ssl/context.hpp>

namespace platform::net::detail {

// Sets up a client context; false when any step fails.
bool configure_client_tls(boost::asio::ssl::context& context, const std::string& extra_ca_pem);

// Peer verification of one connection against the host the URL names: a domain by name (and
// sent as SNI), an address literal by the certificate's IP entries. `host` is bare (no brackets).
bool prepare_tls_peer(SSL* handle, const std::string& host);

}  // namespace platform::net::detail
