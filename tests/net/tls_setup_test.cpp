// The client TLS context as every network client of the program sets it up.
#include "platform/net/tls_setup.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include "tests/fixtures/test_certificates.h"

namespace platform::net::detail {
namespace {

TEST(TlsSetup, AsksForTls12OrLaterAndVerifiesThePeer) {
  const auto context = shared_client_tls("");
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(SSL_CTX_get_min_proto_version(context->native_handle()), TLS1_2_VERSION);
  EXPECT_EQ(SSL_CTX_get_verify_mode(context->native_handle()) & SSL_VERIFY_PEER, SSL_VERIFY_PEER);
}

TEST(TlsSetup, RefusesAnAuthorityThatIsNotAPemCertificate) {
  EXPECT_EQ(shared_client_tls("not a certificate"), nullptr);
  // A refusal is not remembered as a context.
  EXPECT_EQ(shared_client_tls("not a certificate"), nullptr);
}

TEST(TlsSetup, OneContextPerSetOfAuthorities) {
  const auto system = shared_client_tls("");
  EXPECT_EQ(shared_client_tls(""), system);
  // Another set's context trusts what it was given, so it must not be the system's.
  const std::string ca_pem = teamloft::testing::make_test_certificates().ca_pem;
  const auto with_ca = shared_client_tls(ca_pem);
  ASSERT_NE(with_ca, nullptr);
  EXPECT_NE(with_ca, system);
  EXPECT_EQ(shared_client_tls(ca_pem), with_ca);
}

}  // namespace
}  // namespace platform::net::detail
