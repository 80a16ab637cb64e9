#include "platform/net/tls_setup.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include <boost/asio/ip/address.hpp>

namespace platform::net::detail {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using error_code = boost::system::error_code;

namespace {

// The system's certificate authorities through the hashed directory, looked up by subject only
// when a chain needs them, so a start never pays for loading the whole bundle file. A system
// without the directory gets OpenSSL's default paths, the bundle file included.
bool trust_system_store(SSL_CTX* context) {
  const char* directory = std::getenv(X509_get_default_cert_dir_env());
  if (directory == nullptr || *directory == '\0') directory = X509_get_default_cert_dir();
  std::error_code ignored;
  if (std::filesystem::is_directory(directory, ignored)) {
    return SSL_CTX_load_verify_dir(context, directory) == 1;
  }
  return SSL_CTX_set_default_verify_paths(context) == 1;
}

bool configure_client_tls(ssl::context& context, const std::string& extra_ca_pem) {
  SSL_CTX* handle = context.native_handle();
  if (SSL_CTX_set_min_proto_version(handle, TLS1_2_VERSION) != 1) return false;
  error_code failure;
  context.set_options(ssl::context::default_workarounds, failure);
  if (!failure && !trust_system_store(handle)) return false;
  if (!failure && !extra_ca_pem.empty()) {
    context.add_certificate_authority(asio::buffer(extra_ca_pem), failure);
  }
  if (!failure) context.set_verify_mode(ssl::verify_peer, failure);
  return !failure;
}

}  // namespace

std::shared_ptr<ssl::context> shared_client_tls(const std::string& extra_ca_pem) {
  static std::mutex mutex;
  // A handful of entries at most: the system's alone in the program, one per test service's CA.
  // The system's store is named by the environment as it is now, so a process that points
  // OpenSSL elsewhere gets a context for that store.
  static std::map<std::string, std::shared_ptr<ssl::context>> contexts;
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  std::string key = variable(X509_get_default_cert_dir_env());
  key += '\0' + variable(X509_get_default_cert_file_env()) + '\0' + extra_ca_pem;
  const std::lock_guard lock(mutex);
  auto& context = contexts[key];
  if (!context) {
    auto made = std::make_shared<ssl::context>(ssl::context::tls_client);
    if (!configure_client_tls(*made, extra_ca_pem)) {
      contexts.erase(key);
      return nullptr;
    }
    context = std::move(made);
  }
  return context;
}

bool prepare_tls_peer(SSL* handle, const std::string& host) {
  X509_VERIFY_PARAM* param = SSL_get0_param(handle);
  X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  error_code not_literal;
  asio::ip::make_address(host, not_literal);
  if (!not_literal) return X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
  if (SSL_set_tlsext_host_name(handle, host.c_str()) != 1) return false;
  return X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size()) == 1;
}

}  // namespace platform::net::detail
