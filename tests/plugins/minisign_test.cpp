/*
 * Checks that a signature passes only if its form, key id, key, signed bytes and trusted comment
 * all fit together. A signer made for each test signs a small package, and its public key goes
 * through the parser before use. Whole data is checked with verify_minisign; data in parts goes
 * through read_minisign_signature, a MinisignHasher and then verify_minisign_digest. The helper
 * relabelled changes the algorithm mark of a finished signature, which shows that neither form can
 * stand in for the other.
 */
#include "platform/plugins/minisign.h"

#include <gtest/gtest.h>

#include "tests/fixtures/release_signer.h"

namespace platform {
namespace {

using teamloft::testing::ReleaseSigner;
using teamloft::testing::SignatureKind;

constexpr std::string_view kPackage = "installer bytes \x00\x01\x02 and more";

class Minisign : public ::testing::Test {
 protected:
  // A key that does not parse is reported and replaced by a default one, so the error is never
  // dereferenced. ASSERT_TRUE cannot be used here because it returns without a value.
  MinisignPublicKey key() {
    auto parsed = parse_minisign_public_key(signer.public_key_base64());
    EXPECT_TRUE(parsed) << parsed.error_text();
    return parsed ? *parsed : MinisignPublicKey{};
  }
  ReleaseSigner signer;
};

// The line of a signature file that carries the algorithm, its first two bytes replaced.
std::string relabelled(const std::string& signature_file, std::string_view algorithm) {
  // Skips the untrusted comment, the first line; the signature line runs from here to the next
  // line break.
  const auto line_start = signature_file.find('\n') + 1;
  const auto line_end = signature_file.find('\n', line_start);
  // Decoded before the change because Base64 packs three bytes into four characters, so the second
  // byte shares a character with the third.
  auto line = *decode_base64(signature_file.substr(line_start, line_end - line_start));
  line.replace(0, 2, algorithm);
  std::string changed = signature_file;
  changed.replace(line_start, line_end - line_start, teamloft::testing::base64(line));
  return changed;
}

TEST_F(Minisign, OnlyThePrehashedFormPasses) {
  auto checked = verify_minisign(kPackage, signer.sign(kPackage, SignatureKind::Prehashed), key());
  EXPECT_TRUE(checked) << checked.error_text();
  // Genuine, but over the whole data: it cannot be checked as a package streams past.
  EXPECT_FALSE(verify_minisign(kPackage, signer.sign(kPackage, SignatureKind::Legacy), key()));
}

TEST_F(Minisign, APrehashedSignatureRelabelledAsLegacyVouchesForNothing) {
  // Taken as a signature over the data itself, the genuine signature of the digest would prove
  // the 64 bytes of the digest to be a signed package.
  MinisignHasher hasher;
  hasher.update(kPackage);
  const auto digest = hasher.finish();
  const std::string digest_file(reinterpret_cast<const char*>(digest.data()), digest.size());
  const std::string forged = relabelled(signer.sign(kPackage, SignatureKind::Prehashed), "Ed");
  // The forged signature is tried with the digest as the data and then with the package itself;
  // both must fail.
  EXPECT_FALSE(verify_minisign(digest_file, forged, key()));
  EXPECT_FALSE(verify_minisign(kPackage, forged, key()));
}

TEST_F(Minisign, TheDigestTakenInPartsEqualsTheWholeDigest) {
  const auto signature =
      read_minisign_signature(signer.sign(kPackage, SignatureKind::Prehashed), key());
  ASSERT_TRUE(signature) << signature.error_text();
  MinisignHasher hasher;
  // substr shortens the last piece when fewer than five bytes are left, so the pieces join up to
  // the whole package.
  for (std::size_t at = 0; at < kPackage.size(); at += 5) hasher.update(kPackage.substr(at, 5));
  EXPECT_TRUE(verify_minisign_digest(*signature, hasher.finish(), key()));
  MinisignHasher short_one;
  short_one.update(kPackage.substr(1));
  EXPECT_FALSE(verify_minisign_digest(*signature, short_one.finish(), key()));
}

TEST_F(Minisign, ForgeriesAreRefused) {
  const auto good_key = key();
  ReleaseSigner stranger;
  ReleaseSigner same_id_other_key;
  same_id_other_key.set_key_id(signer.key_id());
  ReleaseSigner other_id_same_key = signer;
  auto id = signer.key_id();
  // Flipping one bit makes an id that is sure to differ, while the copied signer keeps the same
  // key.
  id[0] ^= 1;
  other_id_same_key.set_key_id(id);

  // The Legacy form is refused even unaltered, so it is the Prehashed round that shows each change
  // to be enough by itself.
  for (auto kind : {SignatureKind::Legacy, SignatureKind::Prehashed}) {
    const std::string good = signer.sign(kPackage, kind, "timestamp:1 file:package");
    std::string edited_comment = good;
    edited_comment.replace(edited_comment.find("timestamp:1"), 11, "timestamp:2");
    // The signature line claims the other form, all else unchanged.
    const std::string swapped_kind = relabelled(good, kind == SignatureKind::Legacy ? "ED" : "Ed");

    // For "three lines", the backward search starts at size - 2 to step over the final line break,
    // so it finds the one before the last line and the cut drops that line.
    struct Case {
      const char* name;
      std::string data;
      std::string signature;
    } const cases[] = {
        {"other bytes", std::string(kPackage) + "!", good},
        {"other bytes, same length", "X" + std::string(kPackage.substr(1)), good},
        {"edited trusted comment", std::string(kPackage), edited_comment},
        {"other form claimed", std::string(kPackage), swapped_kind},
        {"foreign key id", std::string(kPackage), stranger.sign(kPackage, kind)},
        {"foreign key under our id", std::string(kPackage), same_id_other_key.sign(kPackage, kind)},
        {"our key under another id", std::string(kPackage), other_id_same_key.sign(kPackage, kind)},
        {"three lines", std::string(kPackage), good.substr(0, good.rfind('\n', good.size() - 2))},
        {"empty", std::string(kPackage), ""},
        {"not Base64", std::string(kPackage),
         "untrusted comment: x\n!!!!\ntrusted comment: y\n!!!!\n"},
    };
    for (const auto& c : cases) {
      EXPECT_FALSE(verify_minisign(c.data, c.signature, good_key)) << c.name;
    }
  }
}

TEST_F(Minisign, PublicKeyForms) {
  EXPECT_TRUE(parse_minisign_public_key(signer.public_key_base64()));
  // The padding is optional: the same key must parse with and without its "=" signs.
  std::string unpadded = signer.public_key_base64();
  while (unpadded.ends_with('=')) unpadded.pop_back();
  EXPECT_TRUE(parse_minisign_public_key(unpadded));
  EXPECT_FALSE(parse_minisign_public_key(""));
  EXPECT_FALSE(parse_minisign_public_key(teamloft::testing::base64("just one line\n")));
  // Has the two lines of a key file, but the key line decodes to 4 bytes, too few for an algorithm
  // mark, a key id and a key.
  EXPECT_FALSE(parse_minisign_public_key(teamloft::testing::base64(
      "untrusted comment: k\n" + teamloft::testing::base64("Ed12") + "\n")));
}

}  // namespace
}  // namespace platform
