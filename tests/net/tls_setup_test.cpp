// The client TLS context as every network client of the program sets it up.
#include "platform/net/tls_setup.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>

namespace platform::net::detail {
namespace {

TEST(TlsSetup, AsksForTls12OrLaterAndVerifiesThePeer) {
  boost::asio::ssl::context context(boost::asio::ssl::context::tls_client);
  ASSERT_TRUE(configure_client_tls(context, ""));
  EXPECT_EQ(SSL_CTX_get_min_proto_version(context.native_handle()), TLS1_2_VERSION);
  EXPECT_EQ(SSL_CTX_get_verify_mode(context.native_handle()) & SSL_VERIFY_PEER, SSL_VERIFY_PEER);
}

TEST(TlsSetup, RefusesAnAuthorityThatIsNotAPemCertificate) {
  boost::asio::ssl::context context(boost::asio::ssl::context::tls_client);
  EXPECT_FALSE(configure_client_tls(context, "not a certificate"));
}

}  // namespace
}  // namespace platform::net::detail
