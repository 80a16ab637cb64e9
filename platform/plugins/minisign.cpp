/*
 * Checks a prehashed minisign signature in two stages. The signature file is parsed first and its
 * global signature verified against the public key, which yields the bare Ed25519 signature. The
 * data's digest, built up part by part in the hasher, is then verified against that signature. A
 * caller that streams its data runs the stages itself; verify_minisign chains them for data held
 * in memory. Both need the same public key, decoded beforehand from its Base64 text.
 */
#include "platform/plugins/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
constexpr std::string_view kLegacyAlgorithm = "Ed";
constexpr std::string_view kPrehashedAlgorithm = "ED";
constexpr std::size_t kSignatureBytes = crypto_sign_BYTES;
constexpr std::size_t kKeyIdBytes = 8;

bool sodium_ready() {
  // sodium_init returns 1 when the library was already started, so only a negative result is a
  // failure. The static runs it once, even with several threads calling.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// The file's lines without their line ends; a last line without a line feed counts too.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Without a line feed, `end` is npos and substr takes the rest as the last line. A final line
    // feed adds no empty line: "a\r\nb\n" gives "a" and "b", which the exact line counts of the
    // callers rely on.
    const auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

const unsigned char* bytes_of(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

Result<std::string> decode_base64(std::string_view text) {
  if (!sodium_ready()) return error("the signature library did not start");
  // Four characters carry three bytes, and the extra three cover an unpadded tail: 6 characters
  // give room for 6 bytes, where 4 are needed.
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  for (const int variant :
       {sodium_base64_VARIANT_ORIGINAL, sodium_base64_VARIANT_ORIGINAL_NO_PADDING}) {
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, libsodium reports where it stopped instead of failing on leftover
    // characters, so `end` must be compared with the end of the text. The padded variant is tried
    // first, then the unpadded one.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &length, &end, variant) == 0 &&
        end == text.data() + text.size()) {
      bytes.resize(length);
      return bytes;
    }
  }
  return error("not Base64");
}

Result<MinisignPublicKey> parse_minisign_public_key(std::string_view base64_file) {
  auto file = decode_base64(base64_file);
  if (!file) return file.error();
  const auto lines = lines_of(*file);
  if (lines.size() != 2 || !lines[0].starts_with(kUntrustedPrefix)) {
    return error("not a public-key file");
  }
  auto key_line = decode_base64(lines[1]);
  // The decoded line is 2 algorithm bytes, 8 key id bytes and 32 key bytes, 42 in all. The exact
  // size check is what makes the fixed offsets of the copies below stay in range.
  if (!key_line || key_line->size() != 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES ||
      !key_line->starts_with(kLegacyAlgorithm)) {
    return error("not an Ed25519 public key");
  }
  MinisignPublicKey key;
  std::copy_n(bytes_of(*key_line) + 2, kKeyIdBytes, key.key_id.begin());
  std::copy_n(bytes_of(*key_line) + 2 + kKeyIdBytes, key.key.size(), key.key.begin());
  return key;
}

Result<MinisignSignature> read_minisign_signature(std::string_view signature_file,
                                                  const MinisignPublicKey& key) {
  if (!sodium_ready()) return error("the signature library did not start");
  const auto lines = lines_of(signature_file);
  if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) ||
      !lines[2].starts_with(kTrustedPrefix)) {
    return error("not a signature file");
  }
  auto signature_line = decode_base64(lines[1]);
  auto global = decode_base64(lines[3]);
  // Here the line must be 2 + 8 + 64 = 74 bytes, so the algorithm, id and signature can be cut out
  // below without further checks.
  if (!signature_line || signature_line->size() != 2 + kKeyIdBytes + kSignatureBytes || !global ||
      global->size() != kSignatureBytes) {
    return error("not a signature file");
  }
  const auto algorithm = std::string_view(*signature_line).substr(0, 2);
  if (algorithm == kLegacyAlgorithm) return error("the legacy signature form is not accepted");
  if (algorithm != kPrehashedAlgorithm) return error("unknown signature algorithm");
  // A differing id gives a clearer error than a failed verification would. A matching id proves
  // nothing by itself; the global signature below does that.
  if (!std::equal(key.key_id.begin(), key.key_id.end(), bytes_of(*signature_line) + 2)) {
    return error("signed with another key");
  }
  MinisignSignature read;
  std::copy_n(bytes_of(*signature_line) + 2 + kKeyIdBytes, kSignatureBytes, read.signature.begin());
  // The global signature covers the signature and the trusted comment's text.
  std::string covered(reinterpret_cast<const char*>(read.signature.data()), kSignatureBytes);
  // The prefix is left out of the signed text, and lines_of has already taken off the line end, so
  // neither may be added back here.
  covered += lines[2].substr(kTrustedPrefix.size());
  if (crypto_sign_verify_detached(bytes_of(*global), bytes_of(covered), covered.size(),
                                  key.key.data()) != 0) {
    return error("the trusted comment does not match its signature");
  }
  return read;
}

struct MinisignHasher::State {
  crypto_generichash_state hash;
};

// A constructor cannot return the library's start failure, so it is dropped here;
// verify_minisign_digest asks again and reports it.
MinisignHasher::MinisignHasher() : state_(std::make_unique<State>()) {
  (void)sodium_ready();
  // No key is passed, which gives plain BLAKE2b. The output length fixed here, 64 bytes, must
  // equal the one finish() passes.
  crypto_generichash_init(&state_->hash, nullptr, 0, std::tuple_size_v<MinisignDigest>);
}
// Defaulted here, where State is complete, as unique_ptr needs that to delete it. A moved-from
// hasher holds no state and must not be updated or finished.
MinisignHasher::~MinisignHasher() = default;
MinisignHasher::MinisignHasher(MinisignHasher&&) noexcept = default;
MinisignHasher& MinisignHasher::operator=(MinisignHasher&&) noexcept = default;

void MinisignHasher::update(std::string_view part) {
  crypto_generichash_update(&state_->hash, bytes_of(part), part.size());
}

MinisignDigest MinisignHasher::finish() {
  MinisignDigest digest{};
  crypto_generichash_final(&state_->hash, digest.data(), digest.size());
  return digest;
}

Result<void> verify_minisign_digest(const MinisignSignature& signature,
                                    const MinisignDigest& digest, const MinisignPublicKey& key) {
  if (!sodium_ready()) return error("the signature library did not start");
  if (crypto_sign_verify_detached(signature.signature.data(), digest.data(), digest.size(),
                                  key.key.data()) != 0) {
    return error("the signature does not match the data");
  }
  return success();
}

Result<void> verify_minisign(std::string_view data, std::string_view signature_file,
                             const MinisignPublicKey& key) {
  // The signature file is checked before any hashing, so a malformed one or another key's fails
  // without a pass over the data.
  auto signature = read_minisign_signature(signature_file, key);
  if (!signature) return signature.error();
  MinisignHasher hasher;
  hasher.update(data);
  return verify_minisign_digest(*signature, hasher.finish(), key);
}

}  // namespace platform
