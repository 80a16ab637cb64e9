// Release signatures in the minisign format, checked in memory before a downloaded byte is kept.
// A signature file has four lines: an untrusted comment, the signature line (algorithm, key id,
// Ed25519 signature of the data or, for the prehashed form, of its BLAKE2b-512 digest), the
// trusted comment, and a global signature over the signature and the trusted comment together,
// so that the trusted comment cannot be edited either.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform {

struct MinisignPublicKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

// The configured key: the Base64 text of a two-line minisign public-key file (padding optional).
Result<MinisignPublicKey> parse_minisign_public_key(std::string_view base64_file);

// Checks `data` against the text of a signature file. Any failure (malformed file, unknown
// algorithm, another key's id, a signature that does not verify, an edited trusted comment) is an
// error; its text is a diagnostic, not for the page.
Result<void> verify_minisign(std::string_view data, std::string_view signature_file,
                             const MinisignPublicKey& key);

// Base64 in the standard alphabet, padded or not; nothing on anything else.
Result<std::string> decode_base64(std::string_view text);

}  // namespace platform
