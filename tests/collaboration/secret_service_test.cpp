// The Secret Service back end against the private keyring that the test script starts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/system/credential_store.h"
#include "src/collaboration/remembered_session.h"
#include "src/collaboration/sign_in_store.h"
#include "tests/collaboration/run_task.h"

// Under the sanitizers: full stacks for allocations, so that the suppressions can name the
// keyring library whose leaks they leave out. Read only by a sanitizer build.
extern "C" const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_options() {
  return "suppressions=" TEAMLOFT_LSAN_SUPPRESSIONS;
}

namespace teamloft::collaboration {
namespace {

using teamloft::testing::run_task;

// These tests write the fixed sign-in target: they run only in the private keyring that
// scripts/with-test-services.sh starts (it names its folder in TEAMLOFT_TEST_SERVICES and puts
// HOME inside it), never in a developer's own session. Without it they fail, not skip, so a
// missing keyring is never read as a pass.
bool in_private_test_services() {
  const char* services = std::getenv("TEAMLOFT_TEST_SERVICES");
  const char* home = std::getenv("HOME");
  return services != nullptr && *services == '/' && home != nullptr &&
         std::string_view(home) == std::string(services) + "/home";
}

class SecretServiceCredentialStore : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(in_private_test_services())
        << "The Secret Service tests need the private keyring of the test services: run them "
           "with scripts/with-test-services.sh ctest --preset debug -R secret_service_test "
           "(scripts/test.sh does this).";
  }
};

TEST_F(SecretServiceCredentialStore, StoresReadsReplacesAndDeletes) {
  auto& store = platform::system_credential_store();
  const std::string target = "QuarryLight/Test/store-read-delete";
  ASSERT_TRUE(store.remove(target).ok());
  auto nothing = store.read(target);
  ASSERT_TRUE(nothing.ok()) << nothing.error_text();
  EXPECT_FALSE(nothing->has_value());

  ASSERT_TRUE(store.write(target, "Teamloft", std::string("a\0b\xff", 4)).ok());
  EXPECT_EQ(store.read(target)->value(), std::string("a\0b\xff", 4));
  // A second write replaces the first, also under another user name: one credential per target.
  ASSERT_TRUE(store.write(target, "Someone", "first").ok());
  ASSERT_TRUE(store.write(target, "Teamloft", "second").ok());
  EXPECT_EQ(store.read(target)->value(), "second");
  ASSERT_TRUE(store.remove(target).ok());
  EXPECT_FALSE(store.read(target)->has_value());
  ASSERT_TRUE(store.write(target, "Teamloft", "second").ok());
  ASSERT_TRUE(store.write(target, "Teamloft", "").ok());
  auto empty = store.read(target);
  ASSERT_TRUE(empty->has_value());
  EXPECT_EQ(empty->value(), "");

  ASSERT_TRUE(store.remove(target).ok());
  EXPECT_FALSE(store.read(target)->has_value());
  EXPECT_TRUE(store.remove(target).ok());
}

TEST_F(SecretServiceCredentialStore, TheRememberedSignInRoundTripsAndKeepsItsLimit) {
  auto& store = platform::system_credential_store();
  ASSERT_TRUE(forget_remembered_sign_in(store).ok());
  const Session session{"https://teamloft.example", "tök\"en",
                        "0f8fad5b-d9cb-469f-a165-70867728950e"};
  // Saved as the program saves it: on the keyring's lane.
  ASSERT_TRUE(run_task([&] {
                return save_remembered_session(session, platform::system_credentials());
              }).ok());
  auto stored = read_remembered_sign_in(store);
  ASSERT_TRUE(stored.ok() && stored->has_value());
  EXPECT_EQ(*parse_saved_session(**stored), session);

  ASSERT_TRUE(remember_sign_in(store, std::string(2560, 'x')).ok());
  EXPECT_EQ(remember_sign_in(store, std::string(2561, 'y')).error_text(),
            "The remembered sign-in is too large for Windows Credential Manager.");
  EXPECT_EQ(read_remembered_sign_in(store)->value(), std::string(2560, 'x'));

  ASSERT_TRUE(forget_remembered_sign_in(store).ok());
  EXPECT_FALSE(read_remembered_sign_in(store)->has_value());
}

}  // namespace
}  // namespace teamloft::collaboration
