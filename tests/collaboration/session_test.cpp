/*
 * Checks how a signed-in session is read, validated, written as text and kept in a credential
 * store. The state tests ask for the session before sign-in, after it, and after a lock holder has
 * thrown. Two tables drive the URL check and the parser, each row pairing an input with its exact
 * answer or a refusal. The store tests run on an in-memory store, and the last one joins the
 * pieces: a session is written to text, saved, read back and parsed into an equal session.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/system/fake/memory_credential_store.h"
#include "src/collaboration/collaboration.h"
#include "src/collaboration/remembered_session.h"
#include "src/collaboration/service_url.h"
#include "src/collaboration/sign_in_store.h"

namespace teamloft::collaboration {
namespace {

const std::string kOrg = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Both readers are asked at each stage because they word the signed-out refusal differently but
// share the busy one. The stages build on each other in one state object, so their order matters.
TEST(SignedInSession, AnswersBySessionAndLockState) {
  CollaborationState state;
  EXPECT_EQ(signed_in_session(state).error_text(), "Sign in to continue.");
  EXPECT_EQ(device_settings_service_url(state).error_text(), "Sign in to load device settings.");

  state.lock()->current_session = Session{"https://teamloft.example", "secret", std::nullopt};
  auto copy = signed_in_session(state);
  ASSERT_TRUE(copy.ok());
  EXPECT_EQ(*copy, (Session{"https://teamloft.example", "secret", std::nullopt}));
  // The copy is independent of the state.
  state.lock()->current_session->token = "changed";
  EXPECT_EQ(copy->token, "secret");
  EXPECT_EQ(*device_settings_service_url(state), "https://teamloft.example");

  // The exception unwinds while the guard is still held. From then on both readers answer that the
  // connection is busy, although a session is still set, so this stage has to come last.
  EXPECT_THROW(
      {
        auto guard = state.lock();
        throw std::runtime_error("holder failed");
      },
      std::runtime_error);
  EXPECT_EQ(signed_in_session(state).error_text(), "Connection is busy.");
  EXPECT_EQ(device_settings_service_url(state).error_text(), "Connection is busy.");
}

struct UrlCase {
  std::string input;
  std::string expected;  // the base, or the error sentence
};

class ValidateServiceUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ValidateServiceUrl, NormalisesOrRefuses) {
  const auto result = validate_service_url(GetParam().input);
  // Folds success and failure into one string, so a single column can hold either the cleaned base
  // or the error sentence. The input is printed on failure to tell which row broke.
  EXPECT_EQ(result.ok() ? *result : result.error_text(), GetParam().expected) << GetParam().input;
}

const std::string kHttps = "Use an HTTPS service URL, or HTTP on localhost for development.";
const std::string kInvalid = "Enter a valid service URL.";

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateServiceUrl,
    ::testing::Values(
        UrlCase{"  https://Teamloft.Example/ \t\n", "https://teamloft.example"},
        UrlCase{"\u00a0https://teamloft.example\u3000", "https://teamloft.example"},
        UrlCase{"https://teamloft.example:443/", "https://teamloft.example"},
        UrlCase{"https://teamloft.example:8443", "https://teamloft.example:8443"},
        UrlCase{"http://localhost:8080/", "http://localhost:8080"},
        UrlCase{"http://LOCALHOST", "http://localhost"},
        UrlCase{"http://127.0.0.2", "http://127.0.0.2"},
        UrlCase{"http://[::1]:9000", "http://[::1]:9000"},
        UrlCase{"https://bücher.example", "https://xn--bcher-kva.example"},
        UrlCase{"http://localhost.", kHttps}, UrlCase{"http://teamloft.example", kHttps},
        UrlCase{"http://128.0.0.1", kHttps}, UrlCase{"http://[::2]", kHttps},
        UrlCase{"ftp://teamloft.example", kHttps}, UrlCase{"https://teamloft.example/api", kHttps},
        UrlCase{"https://teamloft.example/?", kHttps},
        UrlCase{"https://teamloft.example/#", kHttps},
        UrlCase{"https://user@teamloft.example", kHttps},
        UrlCase{"https://:pw@teamloft.example", kHttps}, UrlCase{"", kInvalid},
        UrlCase{"   ", kInvalid}, UrlCase{"/relative", kInvalid}, UrlCase{"https://", kInvalid}));

TEST(RememberedSession, WritesTheMembersInOrderWithStandardEscapes) {
  EXPECT_EQ(*write_remembered_session({"https://a.example", "t\"o\\k\n\x01", std::nullopt}),
            R"({"base":"https://a.example","token":"t\"o\\k\n\u0001","organization_id":null})");
  // Non-ASCII letters and the slash are expected unescaped, byte for byte.
  EXPECT_EQ(*write_remembered_session({"https://a.example", "é/ü", kOrg}),
            R"({"base":"https://a.example","token":"é/ü","organization_id":")" + kOrg + R"("})");
  // The byte 0xFF can't occur in UTF-8, so the token has no JSON form and the write is refused.
  EXPECT_EQ(write_remembered_session({"https://a.example", "\xff", std::nullopt}).error_text(),
            "Could not remember this sign-in.");
}

struct ParseCase {
  std::string text;
  // Empty means the text must be refused; the wording of that refusal is not compared.
  std::optional<Session> expected;
};

class ParseSavedSession : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSavedSession, ReadsOrRefuses) {
  const auto result = parse_saved_session(GetParam().text);
  if (GetParam().expected) {
    ASSERT_TRUE(result.ok()) << GetParam().text << ": " << result.error_text();
    EXPECT_EQ(*result, *GetParam().expected);
  } else {
    EXPECT_FALSE(result.ok()) << GetParam().text;
  }
}

const Session kPlain{"https://a.example", "tok", std::nullopt};
const Session kWithOrg{"https://a.example", "tok", "org"};
// 200 arrays inside one another, properly closed, so only the depth can be the reason for refusal.
// It is used as the value of the unknown key "x", which shows that values of ignored keys must
// still pass the parser.
const std::string kDeep = std::string(200, '[') + std::string(200, ']');

// An object may order its keys freely, omit the organization and carry unknown keys; "Base"
// differs in case and so counts as unknown. An array is read by position and needs two or three
// items: one or four are refused. A known key given twice is refused even when both values agree,
// as are trailing text, wrong value types and a leading byte order mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSavedSession,
    ::testing::Values(
        ParseCase{R"({"base":"https://a.example","token":"tok","organization_id":null})", kPlain},
        ParseCase{R"( {"token":"tok","organization_id":"org","base":"https://a.example"}
)",
                  kWithOrg},
        ParseCase{R"({"base":"https://a.example","token":"tok"})", kPlain},
        ParseCase{R"({"base":"https://a.example","x":{"y":[1,2]},"token":"tok","Base":1})", kPlain},
        ParseCase{R"(["https://a.example","tok"])", kPlain},
        ParseCase{R"(["https://a.example","tok",null])", kPlain},
        ParseCase{R"(["https://a.example","tok","org"])", kWithOrg},
        ParseCase{R"(["https://a.example"])", std::nullopt},
        ParseCase{R"(["https://a.example","tok","org",1])", std::nullopt},
        ParseCase{R"({"base":"https://a.example"})", std::nullopt},
        ParseCase{R"({"base":"x","base":"https://a.example","token":"tok"})", std::nullopt},
        ParseCase{R"({"base":"https://a.example","token":"tok","token":"tok"})", std::nullopt},
        ParseCase{R"({"base":"https://a.example","token":"tok","organization_id":null,)"
                  R"("organization_id":null})",
                  std::nullopt},
        ParseCase{R"({"base":"https://a.example","token":"tok"} x)", std::nullopt},
        ParseCase{R"({"base":"https://a.example","token":7})", std::nullopt},
        ParseCase{R"({"base":"https://a.example","token":"tok","organization_id":5})",
                  std::nullopt},
        ParseCase{R"({"base":"https://a.example","token":"tok","x":)" + kDeep + "}", std::nullopt},
        ParseCase{R"("https://a.example")", std::nullopt}, ParseCase{"", std::nullopt},
        ParseCase{"null", std::nullopt},
        ParseCase{"\xEF\xBB\xBF"
                  R"(["https://a.example","tok"])",
                  std::nullopt}));

TEST(SignInStore, ReadsWritesAndForgetsUnderTheFixedTarget) {
  platform::MemoryCredentialStore store;
  auto nothing = read_remembered_sign_in(store);
  ASSERT_TRUE(nothing.ok());
  EXPECT_FALSE(nothing->has_value());
  // Forgetting when nothing is stored counts as success, so callers need not read first.
  EXPECT_TRUE(forget_remembered_sign_in(store).ok());

  // An empty string is a stored value, distinct from the missing value read above.
  ASSERT_TRUE(remember_sign_in(store, "").ok());
  EXPECT_EQ(read_remembered_sign_in(store)->value(), "");
  // 2560 bytes is the largest text accepted. One more is refused, and the read afterwards still
  // finds the 2560 letters, so a refused write leaves the old entry in place.
  ASSERT_TRUE(remember_sign_in(store, std::string(2560, 'a')).ok());
  EXPECT_EQ(remember_sign_in(store, std::string(2561, 'b')).error_text(),
            "The remembered sign-in is too large for Windows Credential Manager.");
  EXPECT_EQ(read_remembered_sign_in(store)->value(), std::string(2560, 'a'));
  const auto entries = store.entries();
  // Two successful writes leave one entry, because the second replaces the first under the same
  // target.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries.begin()->first, "QuarryLight/Session/v1");
  EXPECT_EQ(entries.begin()->second.user_name, "Teamloft");

  store.fail_reads(true);
  store.fail_writes(true);
  store.fail_removes(true);
  EXPECT_EQ(read_remembered_sign_in(store).error_text(),
            "Windows could not read the remembered sign-in.");
  EXPECT_EQ(remember_sign_in(store, "x").error_text(),
            "Windows could not securely remember this sign-in.");
  EXPECT_EQ(forget_remembered_sign_in(store).error_text(),
            "Windows could not forget the remembered sign-in.");
}

TEST(SaveRememberedSession, StoresTheRememberedFormAndPassesStoreTextsOn) {
  platform::MemoryCredentialStore store;
  const Session session{"https://a.example", "tok", kOrg};
  ASSERT_TRUE(save_remembered_session(session, store).ok());
  const auto stored = read_remembered_sign_in(store)->value();
  EXPECT_EQ(stored, *write_remembered_session(session));
  EXPECT_EQ(*parse_saved_session(stored), session);

  // The token alone is 3000 bytes, over the 2560 limit, so the store's own sentence must come back
  // unchanged and the earlier session must survive.
  const Session huge{"https://a.example", std::string(3000, 't'), std::nullopt};
  EXPECT_EQ(save_remembered_session(huge, store).error_text(),
            "The remembered sign-in is too large for Windows Credential Manager.");
  EXPECT_EQ(read_remembered_sign_in(store)->value(), stored);
  // A lone 0xC3 starts a two-byte UTF-8 sequence that never ends, so this save fails while the
  // text is being written.
  const Session broken{"https://a.example", "\xc3", std::nullopt};
  EXPECT_EQ(save_remembered_session(broken, store).error_text(),
            "Could not remember this sign-in.");
  // One success and two refusals leave a count of one: neither refused save was counted as a
  // write.
  EXPECT_EQ(store.write_count(), 1);
}

}  // namespace
}  // namespace teamloft::collaboration
