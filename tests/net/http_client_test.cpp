// The HTTP client against the fake service over loopback TLS: peer checks, no redirects, the one
// deadline and the silence limit of a body in parts (on the virtual clock), the limits, and the
// request target as written.
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fixtures/fake_service.h"
#include "tests/fixtures/run_task.h"

namespace platform::net {
namespace {

using namespace std::chrono_literals;
using teamloft::testing::FakeRoute;
using teamloft::testing::FakeScheme;
using teamloft::testing::FakeService;
using teamloft::testing::run_task;

// Tests that need a stall or a trickle change the returned route before they hand it to the
// service.
FakeRoute text_route(unsigned status, std::string body) {
  return FakeRoute{status, {{"Content-Type", "text/plain"}}, std::move(body), 0ms, 0ms};
}

// What the exchange came to: "<status> <body>", or "error <diagnostic>".
struct Outcome {
  std::string text;
};

// A GET of `url` with a client of its own, up to the answer's head.
Task<Result<HttpAnswer>> send_get(const HttpClientSettings& settings, const std::string& url) {
  // The client lives only as long as this coroutine, so callers read the body after it is gone:
  // the answer must not depend on the client object.
  auto client = build_http_client(settings);
  if (!client) co_return client.error();
  HttpRequest request;
  request.method = "GET";
  // The URL must parse; the result is dereferenced without a check.
  request.url = *parse_url(url);
  co_return co_await client->send(std::move(request));
}

// Settings and URL are taken by value so that they live in the coroutine's frame, since send_get
// only holds references to them. The text tells where a failure came: "error ..." before any
// status, "200 error ..." once the head had arrived.
Task<Outcome> exchange(HttpClientSettings settings, std::string url) {
  auto answer = co_await send_get(settings, url);
  if (!answer) co_return Outcome{"error " + answer.error_text()};
  const unsigned status = answer->status();
  auto body = co_await answer->read_body();
  if (!body) co_return Outcome{std::to_string(status) + " error " + body.error_text()};
  co_return Outcome{std::to_string(status) + " " + *body};
}

// Blocks until the exchange is done. The lambda keeps its own copies and makes the task when
// run_task calls it.
std::string fetch(const HttpClientSettings& settings, const std::string& url) {
  return run_task([settings, url] { return exchange(settings, url); }).text;
}

// Adds the service's own CA as an extra authority and leaves the time-out and the limits at their
// defaults.
HttpClientSettings trusting(const FakeService& service) {
  HttpClientSettings settings;
  settings.extra_ca_pem = service.ca_pem();
  return settings;
}

// The first fetch shows that the route answers, so the second can fail only because of the
// authority.
TEST(HttpClient, RefusesACertificateFromAnUnknownAuthority) {
  FakeService service;
  FakeService other;  // another CA entirely
  service.set_route("GET", "/me", text_route(200, "hello"));
  EXPECT_EQ(fetch(trusting(service), service.base_url() + "/me"), "200 hello");
  const auto refused = fetch(trusting(other), service.base_url() + "/me");
  // rfind from position 0 can match only at the start, so this compares the prefix and leaves the
  // rest of the diagnostic open.
  EXPECT_EQ(refused.rfind("error TLS handshake failed", 0), 0u) << refused;
  // One request, the accepted one: the refused connection ended before the service saw any HTTP.
  EXPECT_EQ(service.requests().size(), 1u);
}

TEST(HttpClient, RefusesAHostNameTheCertificateDoesNotName) {
  // A certificate for the name "localhost" only: the same server by its address is refused.
  FakeService service(FakeScheme::https, "DNS:localhost");
  service.set_route("GET", "/me", text_route(200, "hello"));
  const auto refused = fetch(trusting(service), service.base_url("127.0.0.1") + "/me");
  EXPECT_EQ(refused.rfind("error TLS handshake failed", 0), 0u) << refused;
  EXPECT_EQ(fetch(trusting(service), service.base_url("localhost") + "/me"), "200 hello");
  // Only the fetch by name got as far as a request.
  EXPECT_EQ(service.requests().size(), 1u);
}

// The 302 comes back as an ordinary answer with its own body. Following it would give "200 moved
// here" and a second entry in the log.
TEST(HttpClient, NeverFollowsARedirect) {
  FakeService service;
  service.set_route("GET", "/old", teamloft::testing::redirect_answer(302, "/new"));
  service.set_route("GET", "/new", text_route(200, "moved here"));
  EXPECT_EQ(fetch(trusting(service), service.base_url() + "/old"), R"(302 {"moved":true})");
  ASSERT_EQ(service.requests().size(), 1u);
  EXPECT_EQ(service.requests()[0].target, "/old");
}

// Plain HTTP on loopback for the stalls: the client then waits on nothing but the answer, so the
// virtual clock moves only for the deadline.
TEST(HttpClient, AStalledHeadEndsAtTheDeadline) {
  FakeService service(FakeScheme::http);
  auto route = text_route(200, "late");
  route.head_delay = std::chrono::hours(1);  // for this test, never
  service.set_route("GET", "/me", route);
  // Set up before the fetch, so that the request's deadline is counted on the virtual clock.
  VirtualClockScope clock;
  EXPECT_EQ(fetch(trusting(service), service.base_url() + "/me"), "error no answer: timed out");
  // The default time-out, as trusting() does not set one.
  EXPECT_EQ(clock.elapsed(), 20s);
}

// The head arrives, hence the "200" in the outcome, and then the body stalls. A total of 45 s, the
// time-out set here, shows that the body gets no fresh allowance of its own.
TEST(HttpClient, AStalledBodyEndsAtTheSameDeadline) {
  FakeService service(FakeScheme::http);
  auto route = text_route(200, "late");
  route.body_stall = std::chrono::hours(1);
  service.set_route("GET", "/me", route);
  VirtualClockScope clock;
  auto settings = trusting(service);
  settings.timeout = 45s;
  EXPECT_EQ(fetch(settings, service.base_url() + "/me"),
            "200 error reading the answer failed: timed out");
  EXPECT_EQ(clock.elapsed(), 45s);
}

// The body in parts: "<status> <part>|<part>|..." and the sink's or the read's error, if any.
Task<Outcome> exchange_in_parts(HttpClientSettings settings, std::string url,
                                Clock::duration silence) {
  auto answer = co_await send_get(settings, url);
  if (!answer) co_return Outcome{"error " + answer.error_text()};
  std::string text = std::to_string(answer->status()) + " ";
  // The sink writes to a local of this coroutine, which stays alive because the read is awaited
  // here. An error from the sink ends the read, and the part that caused it is not added to the
  // text.
  auto read = co_await answer->read_body_parts(
      [&text](std::string_view part) -> Result<void> {
        if (part == "stop") return error("the sink stopped");
        text += std::string(part) + "|";
        return success();
      },
      silence);
  // Appended after the parts already delivered, so the outcome shows how far the body came.
  if (!read) text += "error " + read.error_text();
  co_return Outcome{text};
}

TEST(HttpClient, ABodyInPartsTakesAsLongAsItKeepsComing) {
  struct Case {
    std::chrono::milliseconds pause;
    std::string body;
    std::string outcome;
    Clock::duration elapsed;
  } const cases[] = {
      // Nine seconds between parts, 45 s in all: past the request's 20 s, never silent for 10 s.
      {9s, "aaaabbbbccccddddeeee", "200 aaaa|bbbb|cccc|dddd|eeee|", 45s},
      {11s, "aaaabbbb", "200 error reading the answer failed: timed out", 10s},
      {1s, "aaaastop", "200 aaaa|error the sink stopped", 2s},
  };
  for (const auto& c : cases) {
    FakeService service(FakeScheme::http);
    auto route = text_route(200, c.body);
    route.body_trickle = c.pause;
    // The pause comes before each part, the first included. Twenty bytes make five parts, so 5 x 9
    // s = 45 s. With 11 s the 10 s of silence run out before the first part. With 1 s "aaaa" comes
    // at 1 s and "stop" at 2 s, where the sink ends the read.
    route.trickle_bytes = 4;
    service.set_route("GET", "/package", route);
    VirtualClockScope clock;
    const auto url = service.base_url() + "/package";
    EXPECT_EQ(run_task([&] { return exchange_in_parts(trusting(service), url, 10s); }).text,
              c.outcome);
    EXPECT_EQ(clock.elapsed(), c.elapsed) << c.body;
  }
}

// The body limit is inclusive: 100 bytes fail at 99 and pass at 100. A body over its limit still
// reports its status, while a head over its limit leaves no answer to report.
TEST(HttpClient, RefusesABodyOrAHeadOverItsLimit) {
  FakeService service;
  service.set_route("GET", "/big", text_route(200, std::string(100, 'x')));
  auto long_head = text_route(200, "small");
  long_head.headers.emplace_back("X-Padding", std::string(4096, 'p'));
  service.set_route("GET", "/long-head", long_head);
  auto settings = trusting(service);
  settings.body_limit = 99;
  settings.header_limit = 1024;
  EXPECT_EQ(fetch(settings, service.base_url() + "/big"),
            "200 error the answer is larger than the body limit");
  const auto refused = fetch(settings, service.base_url() + "/long-head");
  EXPECT_EQ(refused.rfind("error no answer:", 0), 0u) << refused;
  settings.body_limit = 100;
  EXPECT_EQ(fetch(settings, service.base_url() + "/big"), "200 " + std::string(100, 'x'));
}

// The default route answers whatever the target is, so the service's log alone tells what was
// sent. The targets differ in details that a rebuilt URL could lose: a bare question mark, an
// empty value, an escaped space.
TEST(HttpClient, SendsTheTargetAsWrittenWithTheQuestionMarkOfAnEmptyQuery) {
  FakeService service;
  service.set_default_route(text_route(200, "ok"));
  for (const std::string target : {"/records?", "/records", "/records?q=", "/a%20b?x=1"}) {
    EXPECT_EQ(fetch(trusting(service), service.base_url() + target), "200 ok") << target;
  }
  // Each fetch ends before the next begins, so the log is in the order of the list.
  const auto log = service.requests();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].target, "/records?");
  EXPECT_EQ(log[1].target, "/records");
  EXPECT_EQ(log[2].target, "/records?q=");
  EXPECT_EQ(log[3].target, "/a%20b?x=1");
}

// Asks only the check made on a request; nothing is sent. HTTPS may go to any host here, plain
// HTTP only to loopback, by address or as "localhost". User information or another scheme is
// refused even for loopback.
TEST(HttpClient, SpeaksPlainHttpOnlyToThisComputer) {
  struct Case {
    const char* url;
    bool sendable;
  };
  for (const auto& [url, sendable] : {
           Case{"https://teamloft.example/me", true},
           Case{"http://teamloft.example/me", false},
           Case{"http://127.0.0.1:8080/me", true},
           Case{"http://localhost/me", true},
           Case{"http://[::1]/me", true},
           Case{"http://user:pw@127.0.0.1/me", false},
           Case{"ftp://127.0.0.1/me", false},
       }) {
    HttpRequest request;
    request.method = "GET";
    request.url = *parse_url(url);
    EXPECT_EQ(is_sendable_request(request), sendable) << url;
  }
  HttpRequest request;
  request.method = "GET";
  request.url = *parse_url("https://teamloft.example/me");
  // A line break in a value would end the header and start another one on the wire.
  request.headers = {{"X-Value", "a\r\nX-Injected: 1"}};
  EXPECT_FALSE(is_sendable_request(request));
  // The headers are cleared so that the method is the only reason left for a refusal. A space in
  // it would split the request line in the wrong place.
  request.headers = {};
  request.method = "GE T";
  EXPECT_FALSE(is_sendable_request(request));
}

// With no hashed certificate directory, the system's authorities come from OpenSSL's default
// paths: here a bundle file named by SSL_CERT_FILE, as OpenSSL allows.
TEST(HttpClient, FallsBackToTheBundleFileWithoutACertificateDirectory) {
  FakeService service;
  service.set_route("GET", "/me", text_route(200, "trusted"));
  // The port is in use by this service, which keeps the folder apart from that of another run at
  // the same time.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("teamloft-bundle-" + std::to_string(service.port()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "bundle.pem") << service.ca_pem();
  const auto set = [](const char* name, const std::string& value) {
    const char* previous = std::getenv(name);
    std::optional<std::string> saved;
    // Copied before setenv, which may invalidate the pointer from getenv. An empty optional
    // records that the variable was not set.
    if (previous) saved = previous;
    ::setenv(name, value.c_str(), 1);
    return saved;
  };
  // A variable that was not set before is removed again, not left as an empty string.
  const auto restore = [](const char* name, const std::optional<std::string>& saved) {
    saved ? ::setenv(name, saved->c_str(), 1) : ::unsetenv(name);
  };
  // This directory is never created, so no hashed certificates can be found there.
  const auto saved_dir = set("SSL_CERT_DIR", (folder / "no-such-directory").string());
  const auto saved_file = set("SSL_CERT_FILE", (folder / "bundle.pem").string());
  // Default settings carry no extra CA: only the bundle file can make this certificate acceptable.
  const auto outcome = fetch(HttpClientSettings{}, service.base_url() + "/me");
  // The variables belong to the whole process. Left as they are, they would point later tests at a
  // folder that is removed below.
  restore("SSL_CERT_DIR", saved_dir);
  restore("SSL_CERT_FILE", saved_file);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(outcome, "200 trusted");
}

}  // namespace
}  // namespace platform::net
