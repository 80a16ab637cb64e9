// TLS as every client of this folder speaks it: TLS 1.2 or later, the peer verified against the
// system's certificate authorities (and any the caller adds), the host name or address checked.
// Seen only by this folder's translation units and its tests.
#pragma once

#include <memory>
#include <string>

#include <boost/asio/ssl/context.hpp>

namespace platform::net::detail {

// The process's client context for this set of trusted authorities (the system's, plus
// `extra_ca_pem` when not empty), made on first use and shared by every client after it: the
// authorities a handshake looked up stay in its store, so later connections do not read and
// parse them again. Connections stay apart: each makes its own SSL handle and session. Null when
// TLS cannot be set up.
std::shared_ptr<boost::asio::ssl::context> shared_client_tls(const std::string& extra_ca_pem);

// Peer verification of one connection against the host the URL names: a domain by name (and
// sent as SNI), an address literal by the certificate's IP entries. `host` is bare (no brackets).
bool prepare_tls_peer(SSL* handle, const std::string& host);

}  // namespace platform::net::detail
