/*
 * Times one authorized GET against a local fake service, made once through the program's own
 * request path and once with bare Beast, blocking and asynchronous, over both TLS and plain HTTP.
 * All variants ask for the same path with the same token and get the same body, so the difference
 * between them is what the client and its task runtime add. Two smaller benchmarks time parts of
 * that addition: building the client, and starting and joining an empty task. The registrations at
 * the end give each variant the name by which it is then paired with its floor.
 */
#include <benchmark/benchmark.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <sys/resource.h>

#include <future>
#include <memory>

#include "bench/support/ratio_main.h"
#include "src/collaboration/page_requests.h"
#include "tests/fixtures/fake_service.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace teamloft;
using teamloft::testing::FakeScheme;
using teamloft::testing::FakeService;

// Shared by the fake's route, the client's call and the bare request, so that all of them mean the
// same resource.
const std::string kPath = "/organizations/0f8fad5b-d9cb-469f-a165-70867728950e/workspace";
const std::string kBody = R"({"organization":{"id":"0f8fad5b","name":"Bench"},"members":[1,2,3]})";

// Both servers are made on the first call, whichever scheme is asked for, and are never deleted,
// so they outlast every benchmark and no destructor runs at exit. The route is set again on each
// call, with the same answer.
FakeService& service(FakeScheme scheme) {
  static auto* https = new FakeService(FakeScheme::https);
  static auto* plain = new FakeService(FakeScheme::http);
  FakeService& chosen = scheme == FakeScheme::https ? *https : *plain;
  chosen.set_route("GET", kPath, {200, {{"Content-Type", "application/json"}}, kBody, {}, {}});
  return chosen;
}

// Context switches of the whole process so far (every thread, the fake service's included),
// voluntary or not.
double process_switches() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_nvcsw + usage.ru_nivcsw);
}

// Reports the switches per request as the "switches" counter.
class SwitchCount {
 public:
  // Create it after the set-up and right before the loop: counting starts here. Being the last
  // local declared, it is also destroyed first, before the teardown of the others can add
  // switches.
  explicit SwitchCount(benchmark::State& state) : state_(state), start_(process_switches()) {}
  ~SwitchCount() {
    // kAvgIterations divides the difference by the iterations: 1200 switches over 400 requests are
    // reported as 3.
    state_.counters["switches"] =
        benchmark::Counter(process_switches() - start_, benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  double start_;
};

// One shared_request as the page makes it: task start, allowlist, session copy, client, TLS,
// request, answer read as JSON.
void BM_SharedRequest(benchmark::State& state, FakeScheme scheme) {
  FakeService& fake = service(scheme);
  collaboration::CollaborationState collaboration;
  // The session has to be in place before the loop, as it carries the service's address and the
  // token; "tok" is the same token bare_request() sends.
  collaboration.lock()->current_session = collaboration::Session{fake.base_url(), "tok", {}};
  collaboration::ServiceRequestOptions options;
  options.client.extra_ca_pem = fake.ca_pem();
  const SwitchCount switches(state);
  for (auto _ : state) {
    // The promise brings the outcome from the task back to this thread, which blocks on it, so one
    // request is in flight at a time.
    std::promise<bool> done;
    auto task = platform::spawn_task([&]() -> platform::Task<void> {
      auto result = co_await collaboration::send_service_request(collaboration, "GET", kPath,
                                                                 std::nullopt, options);
      done.set_value(result.ok());
    });
    if (!done.get_future().get()) state.SkipWithError("request failed");
    // set_value() runs before the task has ended, and the task refers to this pass's locals.
    // Joining before the pass ends keeps `done` alive for it, and counts the end of the task in
    // the time.
    platform::join_task_blocking(task, std::chrono::seconds(60));
  }
}

// The bare requests' TLS: the fake's CA alone, peer verified.
asio::ssl::context bare_tls(FakeService& fake, FakeScheme scheme) {
  // Called once per benchmark, ahead of the loop, so the floors do not pay for a TLS context per
  // request. For plain HTTP the context stays unconfigured and no stream uses it.
  asio::ssl::context tls(asio::ssl::context::tls_client);
  if (scheme == FakeScheme::https) {
    tls.add_certificate_authority(asio::buffer(fake.ca_pem()));
    tls.set_verify_mode(asio::ssl::verify_peer);
  }
  return tls;
}

// 11 is Beast's notation for HTTP/1.1, a version that requires the Host field.
http::request<http::empty_body> bare_request() {
  http::request<http::empty_body> request{http::verb::get, kPath, 11};
  request.set(http::field::host, "127.0.0.1");
  request.set(http::field::authorization, "Bearer tok");
  return request;
}

template <class Stream>
void exchange(Stream& stream, benchmark::State& state) {
  const auto request = bare_request();
  http::write(stream, request);
  // The buffer may hold bytes read past the answer. It can be dropped here because the connection
  // serves a single exchange.
  beast::flat_buffer buffer;
  http::response<http::string_body> answer;
  http::read(stream, buffer, answer);
  if (answer.result_int() != 200) state.SkipWithError("unexpected status");
  benchmark::DoNotOptimize(answer.body().data());
}

// The same route with Beast alone: a new connection (and TLS session) per request, like the
// client, and nothing else.
void BM_BareBeastRequest(benchmark::State& state, FakeScheme scheme) {
  FakeService& fake = service(scheme);
  asio::io_context context;
  asio::ssl::context tls = bare_tls(fake, scheme);
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), fake.port());
  const SwitchCount switches(state);
  for (auto _ : state) {
    // The stream lives for one pass, so its destructor closes the socket and the next pass has to
    // connect again. With TLS, the TCP layer underneath must be connected before the handshake can
    // start.
    if (scheme == FakeScheme::https) {
      beast::ssl_stream<beast::tcp_stream> stream(context, tls);
      beast::get_lowest_layer(stream).connect(endpoint);
      stream.handshake(asio::ssl::stream_base::client);
      exchange(stream, state);
    } else {
      beast::tcp_stream stream(context);
      stream.connect(endpoint);
      exchange(stream, state);
    }
  }
}

// Request, buffer and answer are locals of the coroutine, so they stay alive in its frame while a
// write or read is suspended; the asynchronous operations only refer to them.
template <class Stream>
asio::awaitable<void> exchange_async(Stream& stream, benchmark::State& state) {
  const auto request = bare_request();
  co_await http::async_write(stream, request, asio::use_awaitable);
  beast::flat_buffer buffer;
  http::response<http::string_body> answer;
  co_await http::async_read(stream, buffer, answer, asio::use_awaitable);
  if (answer.result_int() != 200) state.SkipWithError("unexpected status");
  benchmark::DoNotOptimize(answer.body().data());
}

// The same exchange as asynchronous operations on an io_context, as every network client of the
// program runs them: the floor of what completion handlers and the reactor cost on their own.
void BM_BareAsyncBeastRequest(benchmark::State& state, FakeScheme scheme) {
  FakeService& fake = service(scheme);
  asio::io_context context;
  asio::ssl::context tls = bare_tls(fake, scheme);
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), fake.port());
  for (auto _ : state) {
    // co_spawn only queues the coroutine; it runs inside context.run() below, on this same thread.
    // That is why capturing the loop's surroundings by reference works.
    asio::co_spawn(
        context,
        [&]() -> asio::awaitable<void> {
          if (scheme == FakeScheme::https) {
            beast::ssl_stream<beast::tcp_stream> stream(context, tls);
            co_await beast::get_lowest_layer(stream).async_connect(endpoint, asio::use_awaitable);
            co_await stream.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
            co_await exchange_async(stream, state);
          } else {
            beast::tcp_stream stream(context);
            co_await stream.async_connect(endpoint, asio::use_awaitable);
            co_await exchange_async(stream, state);
          }
        },
        asio::detached);
    context.run();
    // run() returns when the coroutine is done and no work is left, which leaves the context
    // stopped. Without restart() the next pass's run() would return at once and no request would
    // be made.
    context.restart();
  }
}

// The client's own set-up, paid once per request: TLS context and the system trust store.
void BM_BuildServiceClient(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(collaboration::build_service_client());
}

// Starting and joining a task, the runtime's share of every page command.
void BM_SpawnAndJoinTask(benchmark::State& state) {
  // The task's body is empty, so what remains is the cost of spawning, finishing and joining.
  for (auto _ : state) {
    auto task = platform::spawn_task([]() -> platform::Task<void> { co_return; });
    platform::join_task_blocking(task, std::chrono::seconds(60));
  }
}

BENCHMARK(BM_BuildServiceClient);
// UseRealTime goes by the wall clock, since this thread's CPU time would leave out its waiting for
// work done elsewhere. It also appends "/real_time" to the benchmark's name.
BENCHMARK(BM_SpawnAndJoinTask)->UseRealTime();
BENCHMARK_CAPTURE(BM_SharedRequest, https, FakeScheme::https)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareBeastRequest, https, FakeScheme::https)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareAsyncBeastRequest, https, FakeScheme::https)->UseRealTime();
BENCHMARK_CAPTURE(BM_SharedRequest, http, FakeScheme::http)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareBeastRequest, http, FakeScheme::http)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareAsyncBeastRequest, http, FakeScheme::http)->UseRealTime();

// These strings must match the registered names exactly: function, capture name, then the
// real-time suffix, as in "BM_SharedRequest/https/real_time". Renaming a benchmark or dropping its
// UseRealTime means changing them too. Each pair stays within one scheme, so TLS cost is on both
// sides.
TL_COMPARE_WITH_FLOOR("BM_SharedRequest/https/real_time", "BM_BareBeastRequest/https/real_time");
TL_COMPARE_WITH_FLOOR("BM_SharedRequest/https/real_time",
                      "BM_BareAsyncBeastRequest/https/real_time");
TL_COMPARE_WITH_FLOOR("BM_SharedRequest/http/real_time", "BM_BareBeastRequest/http/real_time");
TL_COMPARE_WITH_FLOOR("BM_SharedRequest/http/real_time", "BM_BareAsyncBeastRequest/http/real_time");

}  // namespace
