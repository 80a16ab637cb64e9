// The remembered copy kept by the session's steps, with a store in memory that holds its calls as
// a keyring that stopped answering would: a write made after its caller left is written over
// once, unless a later write was answered with success meanwhile.
#include "src/collaboration/remembered_copy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>

#include "platform/system/fake/memory_credential_store.h"
#include "src/collaboration/remembered_session.h"
#include "src/collaboration/sign_in_store.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace teamloft::collaboration {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::run_task;
using teamloft::testing::wait_until;

const Session kFirst{"https://one.example", "tok-1", std::nullopt};
const Session kSecond{"https://two.example", "tok-2", "org-2"};

class RememberedCopy : public ::testing::Test {
 protected:
  // One step that sets the session in memory and writes it, as the session's steps do.
  platform::Task<std::string> step(Session session) {
    const auto turn = co_await state_.steps.next_turn();
    state_.lock()->current_session = session;
    turns_taken_ += 1;
    auto kept = co_await keep_remembered_copy(state_, keyring_, session);
    co_return kept ? std::string("done") : "error " + kept.error_text();
  }

  std::string stored() {
    auto blob = read_remembered_sign_in(store_);
    if (!blob) return "error";
    return blob->value_or("nothing");
  }

  platform::MemoryCredentialStore store_;
  platform::CredentialLane keyring_{platform::borrowed_store(store_)};
  CollaborationState state_;
  std::atomic<int> turns_taken_{0};
};

TEST_F(RememberedCopy, ALateWriteIsWrittenOverUnlessALaterWriteWasAnswered) {
  struct Case {
    const char* name;
    bool later_step;
    // The late write, then the rewrite when no later write was answered.
    int writes;
  };
  for (const Case c : {Case{"alone", false, 2}, Case{"with a later step", true, 2}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(remember_sign_in(store_, "before"));
    const int writes = store_.write_count();
    store_.hold(true);
    {
      platform::VirtualClockScope clock;
      EXPECT_EQ(run_task([&] { return step(kFirst); }),
                "error Windows could not securely remember this sign-in.");
    }
    state_.lock()->current_session = kSecond;
    platform::OwnedTask later;
    if (c.later_step) {
      const int taken = turns_taken_;
      later = platform::spawn_task(
          [&]() -> platform::Task<void> { EXPECT_EQ(co_await step(kSecond), "done"); });
      ASSERT_TRUE(wait_until([&] { return turns_taken_ == taken + 1; }, "the later step's turn"));
    }
    store_.hold(false);
    ASSERT_TRUE(wait_until([&] { return store_.write_count() >= writes + c.writes; },
                           "the late write and the one after it"));
    if (later.valid()) ASSERT_TRUE(platform::join_task_blocking(later, 30s));
    // A step lined up now comes after the rewrite, if one was lined up.
    (void)run_task([&]() -> platform::Task<int> {
      const auto turn = co_await state_.steps.next_turn();
      co_return 0;
    });
    EXPECT_EQ(store_.write_count(), writes + c.writes);
    EXPECT_EQ(stored(), *write_remembered_session(kSecond));
  }
}

}  // namespace
}  // namespace teamloft::collaboration
