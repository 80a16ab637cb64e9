// Name lookups: their own threads, a deadline, and any executor.
#include "platform/net/name_lookup.h"

#include <gtest/gtest.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/use_future.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "tests/fixtures/run_task.h"

namespace platform::net {
namespace {

using namespace std::chrono_literals;

using Outcome = std::pair<boost::system::error_code, Endpoints>;

// A name only the system resolver answers, and without the network: no address literal to the
// address parser, but the C library reads it as 127.0.0.1.
constexpr const char* kResolvedName = "127.1";

TEST(NameLookup, AnswersWhileEveryBlockingThreadIsBusy) {
  // Hold every thread of the blocking pool (it has four, and more jobs wait behind them) until
  // the lookup has answered.
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int finished = 0;
  };
  auto gate = std::make_shared<Gate>();
  constexpr int kJobs = 8;
  for (int i = 0; i < kJobs; ++i) {
    boost::asio::post(blocking_pool(), [gate] {
      std::unique_lock lock(gate->mutex);
      gate->changed.wait(lock, [&] { return gate->open; });
      ++gate->finished;
      gate->changed.notify_all();
    });
  }
  const auto outcome = teamloft::testing::run_task(
      [] { return resolve(kResolvedName, 443, monotonic_now() + std::chrono::seconds(20)); });
  std::unique_lock lock(gate->mutex);
  gate->open = true;
  gate->changed.notify_all();
  gate->changed.wait(lock, [&] { return gate->finished == kJobs; });
  EXPECT_FALSE(outcome.first) << outcome.first.message();
  EXPECT_FALSE(outcome.second.empty());
}

TEST(NameLookup, WorksFromAnyExecutorAndAnswersLiteralsAtOnce) {
  // Straight on the runtime's io_context, several at once: no strand serialises them.
  std::vector<std::future<Outcome>> pending;
  for (int i = 0; i < 8; ++i) {
    pending.push_back(boost::asio::co_spawn(runtime_context(),
                                            resolve(kResolvedName, 80, monotonic_now() + 20s),
                                            boost::asio::use_future));
  }
  for (auto& future : pending) {
    ASSERT_EQ(future.wait_for(30s), std::future_status::ready);
    const auto outcome = future.get();
    EXPECT_FALSE(outcome.first) << outcome.first.message();
    EXPECT_FALSE(outcome.second.empty());
  }
  auto literal = boost::asio::co_spawn(runtime_context(), resolve("::1", 8080, monotonic_now()),
                                       boost::asio::use_future);
  ASSERT_EQ(literal.wait_for(30s), std::future_status::ready);
  const auto outcome = literal.get();
  ASSERT_FALSE(outcome.first);
  EXPECT_EQ(outcome.second.begin()->endpoint().port(), 8080);
}

TEST(NameLookup, AnswersLocalhostWithoutALookup) {
  // Both loopback addresses in this order, whatever the hosts file holds, and no wait for the
  // deadline (already passed) to decide between a lookup and a time-out.
  const auto outcome =
      teamloft::testing::run_task([] { return resolve("localhost", 8080, monotonic_now() - 1s); });
  ASSERT_FALSE(outcome.first) << outcome.first.message();
  std::vector<std::string> addresses;
  for (const auto& entry : outcome.second) {
    EXPECT_EQ(entry.endpoint().port(), 8080);
    addresses.push_back(entry.endpoint().address().to_string());
  }
  EXPECT_EQ(addresses, (std::vector<std::string>{"127.0.0.1", "::1"}));
}

}  // namespace
}  // namespace platform::net
