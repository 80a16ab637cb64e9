// When the virtual clock may move: only once nothing is on its way, whatever the real time a
// peer's thread takes. A reply a peer has sent is read before the clock jumps to a deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include "platform/runtime/clock.h"
#include "platform/runtime/idle_probe.h"
#include "platform/runtime/runtime.h"
#include "tests/fixtures/run_task.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using tcp = asio::ip::tcp;
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);

// A peer that answers "ping" with "pong" after `think` of real time on its own thread (a thread
// the machine gives no processor for a while), on a context the virtual clock watches.
class SlowPeer {
 public:
  explicit SlowPeer(std::chrono::milliseconds think)
      : acceptor_(context_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)), think_(think) {
    asio::co_spawn(context_, serve(), asio::detached);
    watched_.emplace(context_);
    thread_ = std::thread([this] { context_.run(); });
  }
  ~SlowPeer() {
    watched_.reset();
    context_.stop();
    thread_.join();
  }
  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

 private:
  asio::awaitable<void> serve() {
    auto [accept_failure, socket] = co_await acceptor_.async_accept(kNoThrow);
    if (accept_failure) co_return;
    std::string ping(4, '\0');
    auto [read_failure, read] = co_await asio::async_read(socket, asio::buffer(ping), kNoThrow);
    if (read_failure) co_return;
    std::this_thread::sleep_for(think_);
    auto [write_failure, written] =
        co_await asio::async_write(socket, asio::buffer("pong", 4), kNoThrow);
    (void)read;
    (void)write_failure;
    (void)written;
    // Holds the connection open until the service goes.
    asio::steady_timer forever(co_await asio::this_coro::executor,
                               asio::steady_timer::time_point::max());
    co_await forever.async_wait(kNoThrow);
  }

  asio::io_context context_;
  tcp::acceptor acceptor_;
  std::chrono::milliseconds think_;
  std::optional<detail::WatchedContext> watched_;
  std::thread thread_;
};

// Sends "ping" to `port` and reads four bytes, ended by an alarm `limit` away: what came back,
// or "timed out".
Task<std::string> ask(std::uint16_t port, Clock::duration limit) {
  const auto executor = co_await asio::this_coro::executor;
  tcp::socket socket(executor);
  auto [connect_failure] = co_await socket.async_connect(
      tcp::endpoint(asio::ip::address_v4::loopback(), port), kNoThrow);
  if (connect_failure) co_return "connect failed";
  bool rang = false;
  Alarm deadline(executor, monotonic_now() + limit, [&] {
    rang = true;
    boost::system::error_code ignored;
    socket.close(ignored);
  });
  auto [write_failure, written] =
      co_await asio::async_write(socket, asio::buffer("ping", 4), kNoThrow);
  (void)written;
  if (write_failure) co_return "write failed";
  std::string answer(4, '\0');
  auto [read_failure, read] = co_await asio::async_read(socket, asio::buffer(answer), kNoThrow);
  (void)read;
  if (rang) co_return "timed out";
  if (read_failure) co_return "read failed";
  co_return answer;
}

TEST(VirtualClockIdle, APeersReplyIsReadBeforeTheClockJumpsToTheDeadline) {
  // The peer's thread takes several times what a settling pause by the real clock would allow.
  SlowPeer peer(300ms);
  VirtualClockScope clock;
  // Something else is due later, so that a clock that moves too early has somewhere to go.
  auto later = spawn_task([]() -> Task<void> { co_await sleep_for(1h); });
  const auto answer = teamloft::testing::run_task([&] { return ask(peer.port(), 10s); });
  EXPECT_EQ(answer, "pong");
  EXPECT_EQ(clock.elapsed(), 0s);
  abort_task(later);
  EXPECT_TRUE(join_task_blocking(later, 60s)) << "the later sleeper's end";
}

TEST(VirtualClockIdle, APeerThatNeverAnswersLetsTheDeadlinePass) {
  // The peer on the runtime reads the question and stays silent: the deadline is the next event.
  tcp::acceptor acceptor(runtime_context(), tcp::endpoint(asio::ip::address_v4::loopback(), 0));
  const auto port = acceptor.local_endpoint().port();
  VirtualClockScope clock;
  auto silent = spawn_task([&acceptor]() -> Task<void> {
    auto [failure, socket] = co_await acceptor.async_accept(kNoThrow);
    if (failure) co_return;
    co_await sleep_for(1h);
  });
  const auto answer = teamloft::testing::run_task([&] { return ask(port, 10s); });
  EXPECT_EQ(answer, "timed out");
  EXPECT_EQ(clock.elapsed(), 10s);
  abort_task(silent);
  EXPECT_TRUE(join_task_blocking(silent, 60s)) << "the silent peer's end";
}

}  // namespace
}  // namespace platform
