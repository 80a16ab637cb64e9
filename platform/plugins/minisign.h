// Release signatures in the minisign format. A signature file has four lines: an untrusted
// comment, the signature line (algorithm, key id, Ed25519 signature of the data or, for the
// prehashed form, of its BLAKE2b-512 digest), the trusted comment, and a global signature over
// the signature and the trusted comment together, so that the trusted comment cannot be edited
// either.
//
// Only the prehashed form is accepted. Its digest is taken as the data streams past, so a
// package is never held whole; and the legacy form, a signature over the data itself, would let
// a genuine prehashed signature relabelled as legacy vouch for a 64-byte file that equals the
// digest, because the global signature does not cover the algorithm.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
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

using MinisignDigest = std::array<std::uint8_t, 64>;

// A signature file that is well formed, in the prehashed form, made by `key` (its id, and a
// global signature that verifies), so that only the data's digest is left to check.
struct MinisignSignature {
  std::array<std::uint8_t, 64> signature{};
};
Result<MinisignSignature> read_minisign_signature(std::string_view signature_file,
                                                  const MinisignPublicKey& key);

// The BLAKE2b-512 digest of data handed over in parts.
class MinisignHasher {
 public:
  MinisignHasher();
  ~MinisignHasher();
  MinisignHasher(MinisignHasher&&) noexcept;
  MinisignHasher& operator=(MinisignHasher&&) noexcept;
  void update(std::string_view part);
  // Once, after the last part.
  MinisignDigest finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Result<void> verify_minisign_digest(const MinisignSignature& signature,
                                    const MinisignDigest& digest, const MinisignPublicKey& key);

// The three steps above for data held whole. Any failure (malformed file, the legacy or an
// unknown algorithm, another key's id, a signature that does not verify, an edited trusted
// comment) is an error; its text is a diagnostic, not for the page.
Result<void> verify_minisign(std::string_view data, std::string_view signature_file,
                             const MinisignPublicKey& key);

// Base64 in the standard alphabet, padded or not; nothing on anything else.
Result<std::string> decode_base64(std::string_view text);

}  // namespace platform
