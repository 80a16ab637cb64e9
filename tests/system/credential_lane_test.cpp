// The keyring's lane on the virtual clock, with a store that holds its calls as a keyring that
// stopped answering would: a caller is answered with its failure once the bound passes, and a
// call whose caller gave up before it began is never made.
#include "platform/system/credential_lane.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/system/fake/memory_credential_store.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::run_task;
using teamloft::testing::wait_until;

constexpr std::string_view kTarget = "Test/Lane/v1";

// One call of the store through the lane, answered as text.
using Ask = std::function<Task<std::string>(CredentialLane&)>;

Task<std::string> text_of(Task<Result<void>> call) {
  auto result = co_await std::move(call);
  co_return result ? std::string("done") : "error " + result.error_text();
}

Ask write_call(std::string blob) {
  return [blob](CredentialLane& lane) {
    return text_of(lane.ask<void>(
        [blob](CredentialStore& store) { return store.write(kTarget, "user", blob); },
        "write: no answer"));
  };
}

Task<std::string> read_text(CredentialLane& lane) {
  auto result = co_await lane.ask<std::optional<std::string>>(
      [](CredentialStore& store) { return store.read(kTarget); }, "read: no answer");
  if (!result) co_return "error " + result.error_text();
  co_return *result ? "blob " + **result : std::string("nothing");
}

Task<std::string> remove_text(CredentialLane& lane) {
  return text_of(lane.ask<void>([](CredentialStore& store) { return store.remove(kTarget); },
                                "remove: no answer"));
}

class CredentialLaneTest : public ::testing::Test {
 protected:
  ~CredentialLaneTest() override {
    store_.hold(false);
    if (first_.valid()) {
      abort_task(first_);
      EXPECT_TRUE(join_task_blocking(first_, 30s));
    }
  }

  // Holds the store with one write in it, made before any virtual clock runs, so that the
  // write has surely begun when the later calls come. Its own caller is left waiting.
  void hold_with_a_call_in_it(std::string blob) {
    store_.hold(true);
    first_ = spawn_task([this, blob]() -> Task<void> { (void)co_await write_call(blob)(lane_); });
    ASSERT_TRUE(
        wait_until([this] { return store_.held_calls() == 1; }, "the first call at the store"));
  }

  MemoryCredentialStore store_;
  CredentialLane lane_{borrowed_store(store_)};
  OwnedTask first_;
};

TEST_F(CredentialLaneTest, AnswersAsTheStoreDoesWhileItAnswers) {
  EXPECT_EQ(run_task([this] { return read_text(lane_); }), "nothing");
  EXPECT_EQ(run_task([this] { return write_call("one")(lane_); }), "done");
  EXPECT_EQ(run_task([this] { return read_text(lane_); }), "blob one");
  store_.fail_writes(true);
  EXPECT_EQ(run_task([this] { return write_call("two")(lane_); }),
            "error memory store: write refused");
  EXPECT_EQ(run_task([this] { return remove_text(lane_); }), "done");
  EXPECT_EQ(lane_.bound(), kCredentialCallBound);
}

TEST_F(CredentialLaneTest, EachCallEndsWithItsOwnFailureWhenTheBoundPasses) {
  struct Case {
    const char* name;
    Ask ask;
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"read", read_text, "error read: no answer"},
      {"write", write_call("late"), "error write: no answer"},
      {"remove", remove_text, "error remove: no answer"},
  };
  hold_with_a_call_in_it("held");
  VirtualClockScope clock;
  auto elapsed = clock.elapsed();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run_task([&] { return c.ask(lane_); }), c.answer);
    EXPECT_EQ(clock.elapsed() - elapsed, kCredentialCallBound);
    elapsed = clock.elapsed();
  }
  // Only the first call reached the store; the others gave up before they began.
  EXPECT_EQ(store_.held_calls(), 1);
}

TEST_F(CredentialLaneTest, ACallGivenUpBeforeItBeganIsNeverMade) {
  ASSERT_EQ(run_task([this] { return write_call("before")(lane_); }), "done");
  hold_with_a_call_in_it("held");
  {
    VirtualClockScope clock;
    EXPECT_EQ(run_task([this] { return write_call("behind")(lane_); }), "error write: no answer");
  }
  EXPECT_EQ(store_.held_calls(), 1);
  EXPECT_EQ(store_.write_count(), 1);
  store_.hold(false);
  // The keyring wakes: the call it already had goes through, the one that never began does not,
  // and the lane answers the next call at once.
  EXPECT_EQ(run_task([this] { return read_text(lane_); }), "blob held");
  EXPECT_EQ(store_.write_count(), 2);
}

// Only a call that the store had taken when its caller left tells of its end, once it has ended:
// not one answered in time, nor one given up before it began.
TEST_F(CredentialLaneTest, OnlyACallLeftInTheStoreTellsOfItsEnd) {
  std::atomic<int> unheard{0};
  const auto counted = [&](std::string blob) {
    return text_of(lane_.ask<void>(
        [blob](CredentialStore& store) { return store.write(kTarget, "user", blob); },
        "write: no answer", [&] { ++unheard; }));
  };
  EXPECT_EQ(run_task([&] { return counted("answered"); }), "done");
  store_.hold(true);
  {
    VirtualClockScope clock;
    auto left = spawn_task([&]() -> Task<void> { (void)co_await counted("left"); });
    ASSERT_TRUE(
        wait_until([this] { return store_.held_calls() == 1; }, "the left call at the store"));
    EXPECT_EQ(run_task([&] { return counted("never begun"); }), "error write: no answer");
    ASSERT_TRUE(join_task_blocking(left, 30s));
  }
  EXPECT_EQ(unheard.load(), 0);
  store_.hold(false);
  ASSERT_TRUE(wait_until([&] { return unheard.load() == 1; }, "the end of the left call"));
  EXPECT_EQ(run_task([this] { return read_text(lane_); }), "blob left");
  EXPECT_EQ(unheard.load(), 1);
  EXPECT_EQ(store_.write_count(), 2);
}

TEST_F(CredentialLaneTest, CallsPilingUpBehindAHeldOneAreAnsweredWithinTheBound) {
  hold_with_a_call_in_it("held");
  VirtualClockScope clock;
  std::vector<OwnedTask> callers;
  std::vector<std::string> answers(CredentialLane::kMaxWaiting + 4);
  std::mutex mutex;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    callers.push_back(spawn_task([&, i]() -> Task<void> {
      auto answer = co_await read_text(lane_);
      std::lock_guard lock(mutex);
      answers[i] = std::move(answer);
    }));
  }
  for (const auto& caller : callers) ASSERT_TRUE(join_task_blocking(caller, 30s));
  for (const auto& answer : answers) EXPECT_EQ(answer, "error read: no answer");
  EXPECT_LE(clock.elapsed(), kCredentialCallBound);
  EXPECT_EQ(store_.held_calls(), 1);
}

}  // namespace
}  // namespace platform
