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
  MinisignPublicKey key() {
    auto parsed = parse_minisign_public_key(signer.public_key_base64());
    EXPECT_TRUE(parsed) << parsed.error_text();
    return parsed ? *parsed : MinisignPublicKey{};
  }
  ReleaseSigner signer;
};

TEST_F(Minisign, GoodSignaturesOfBothKindsPass) {
  for (auto kind : {SignatureKind::Legacy, SignatureKind::Prehashed}) {
    auto checked = verify_minisign(kPackage, signer.sign(kPackage, kind), key());
    EXPECT_TRUE(checked) << checked.error_text();
  }
}

TEST_F(Minisign, ForgeriesAreRefused) {
  const auto good_key = key();
  ReleaseSigner stranger;
  ReleaseSigner same_id_other_key;
  same_id_other_key.set_key_id(signer.key_id());
  ReleaseSigner other_id_same_key = signer;
  auto id = signer.key_id();
  id[0] ^= 1;
  other_id_same_key.set_key_id(id);

  for (auto kind : {SignatureKind::Legacy, SignatureKind::Prehashed}) {
    const std::string good = signer.sign(kPackage, kind, "timestamp:1 file:package");
    std::string edited_comment = good;
    edited_comment.replace(edited_comment.find("timestamp:1"), 11, "timestamp:2");
    // The signature line claims the other form, all else unchanged.
    const auto line_start = good.find('\n') + 1;
    const auto line_end = good.find('\n', line_start);
    auto signature_line = *decode_base64(good.substr(line_start, line_end - line_start));
    signature_line[1] = signature_line[1] == 'd' ? 'D' : 'd';
    std::string swapped_kind = good;
    swapped_kind.replace(line_start, line_end - line_start,
                         teamloft::testing::base64(signature_line));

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
  std::string unpadded = signer.public_key_base64();
  while (unpadded.ends_with('=')) unpadded.pop_back();
  EXPECT_TRUE(parse_minisign_public_key(unpadded));
  EXPECT_FALSE(parse_minisign_public_key(""));
  EXPECT_FALSE(parse_minisign_public_key(teamloft::testing::base64("just one line\n")));
  EXPECT_FALSE(parse_minisign_public_key(teamloft::testing::base64(
      "untrusted comment: k\n" + teamloft::testing::base64("Ed12") + "\n")));
}

}  // namespace
}  // namespace platform
