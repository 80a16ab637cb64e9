// The page's service requests through the real client (TLS included) against the fake service.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/runtime/clock.h"
#include "src/collaboration/page_requests.h"
#include "tests/fixtures/fake_service.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/test_certificates.h"
#include "tests/fixtures/wait.h"

namespace teamloft::collaboration {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using teamloft::testing::FakeRoute;
using teamloft::testing::FakeScheme;
using teamloft::testing::FakeService;
using teamloft::testing::run_task;

const std::string kOrg = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
const std::string kWorkspace = "/organizations/" + kOrg + "/workspace";
const std::string kUnavailable =
    "The collaboration service is unavailable. Your change was not confirmed; reconnect before "
    "trying again.";

FakeRoute json_route(unsigned status, std::string body) {
  return FakeRoute{status, {{"Content-Type", "application/json"}}, std::move(body), 0ms, 0ms};
}

// "[{},{},...]" with `count` empty objects: text of three bytes a value, a parsed tree of many
// times that.
std::string empty_objects(std::size_t count) {
  std::string text = "[";
  for (std::size_t i = 0; i < count; ++i) text += i ? ",{}" : "{}";
  return text + "]";
}

// The most empty objects whose array stays within the parsed-size limit.
constexpr std::size_t kObjectsWithinLimit =
    kServiceAnswerSizeLimit / platform::kJsonNodeFootprint - 1;

class PageRequests : public ::testing::Test {
 protected:
  void sign_in(const std::string& base, const std::string& token = "tok-123") {
    state_.lock()->current_session = Session{base, token, std::nullopt};
  }

  // A short standard deadline, so that a delay of the service can lie between it and the long
  // one; the product keeps 20 s and 120 s. It runs on the fixture's virtual clock, so that it
  // passes only once the client and the service both wait, however busy the machine is.
  ServiceRequestOptions options(const FakeService& service) const {
    ServiceRequestOptions options;
    options.client.extra_ca_pem = service.ca_pem();
    options.timeouts = RequestTimeouts{400ms, 20s};
    return options;
  }

  platform::Result<Json> request(const FakeService& service, std::string method, std::string path,
                                 std::optional<Json> body = std::nullopt) {
    auto opts = options(service);
    return run_task([this, method, path, body, opts]() {
      return send_service_request(state_, method, path, body, opts);
    });
  }

  static std::string text_of(const platform::Result<Json>& result) {
    return result.ok() ? "value " + result->dump() : "error " + result.error_text();
  }

  // Every test's requests run on the virtual clock; tests of the deadlines read it.
  std::optional<platform::VirtualClockScope> clock_{std::in_place};
  CollaborationState state_;
};

struct AnswerCase {
  FakeRoute route;
  std::string expected;  // "value <json>" or "error <text>"
};

class ServiceAnswers : public PageRequests, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ServiceAnswers, BecomeTheValueOrTheWrappedText) {
  FakeService service;
  sign_in(service.base_url());
  service.set_route("GET", kWorkspace, GetParam().route);
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    StatusesAndBodies, ServiceAnswers,
    ::testing::Values(
        AnswerCase{json_route(200, R"({"b":1,"a":[true]})"), R"(value {"a":[true],"b":1})"},
        AnswerCase{json_route(201, "[1,2]"), "value [1,2]"},
        AnswerCase{json_route(200, "null"), "value null"},
        AnswerCase{json_route(204, R"({"ignored":true})"), "value null"},
        AnswerCase{json_route(204, ""), "value null"},
        AnswerCase{json_route(200, ""), "error HTTP:200:The service returned an invalid response."},
        AnswerCase{FakeRoute{200, {{"Content-Type", "text/html"}}, "<html>", 0ms, 0ms},
                   "error HTTP:200:The service returned an invalid response."},
        AnswerCase{json_route(403, R"({"error":"Only owners can do that."})"),
                   "error HTTP:403:Only owners can do that."},
        AnswerCase{json_route(404, R"({"error":""})"), "error HTTP:404:"},
        AnswerCase{json_route(400, R"({"error":42})"),
                   "error HTTP:400:The service could not complete this request."},
        AnswerCase{json_route(409, R"(["error"])"),
                   "error HTTP:409:The service could not complete this request."},
        AnswerCase{FakeRoute{500, {}, "Internal Server Error", 0ms, 0ms},
                   "error HTTP:500:The service returned an invalid response."},
        AnswerCase{FakeRoute{302, {{"Location", "/me"}}, R"({"moved":true})", 0ms, 0ms},
                   "error HTTP:302:The service could not complete this request."},
        AnswerCase{FakeRoute{301, {{"Location", "https://elsewhere.example/"}}, "", 0ms, 0ms},
                   "error HTTP:301:The service returned an invalid response."},
        // About 200 KB of nested arrays: refused as read, never written back recursively.
        AnswerCase{json_route(200, std::string(100000, '[') + std::string(100000, ']')),
                   "error HTTP:200:The service returned an invalid response."},
        AnswerCase{json_route(200, "\xEF\xBB\xBF{\"a\":1}"),
                   "error HTTP:200:The service returned an invalid response."}));

// Some 2.5 MB of empty objects parse to more than the answer size limit; the same bytes as one
// text do not. (The limit's exact edge is the JSON reader's own test.) The product's 20 s
// time-out, so that a slow reading cannot pass for a refusal.
TEST_F(PageRequests, AnAnswerThatWouldParseTooLargeIsInvalid) {
  const std::string text = "[\"" + std::string(3 * kObjectsWithinLimit, 'x') + "\"]";
  const std::vector<AnswerCase> cases = {
      {json_route(200, empty_objects(kObjectsWithinLimit + 1)),
       "error HTTP:200:The service returned an invalid response."},
      {json_route(200, text), "value " + text},
  };
  FakeService service;
  sign_in(service.base_url());
  auto opts = options(service);
  opts.timeouts.standard = kServiceTimeout;
  for (const auto& c : cases) {
    service.set_route("GET", kWorkspace, c.route);
    auto result = run_task([this, opts] {
      return send_service_request(state_, "GET", kWorkspace, std::nullopt, opts);
    });
    EXPECT_EQ(text_of(result), c.expected) << c.route.body.size();
  }
}

TEST_F(PageRequests, RedirectsAreNeverFollowed) {
  FakeService service;
  sign_in(service.base_url());
  auto moved = teamloft::testing::redirect_answer(302, "/me");
  moved.body = R"({"error":"Moved."})";
  service.set_route("GET", kWorkspace, moved);
  service.set_route("GET", "/me", json_route(200, "{}"));
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)), "error HTTP:302:Moved.");
  EXPECT_EQ(service.requests().size(), 1u);
}

TEST_F(PageRequests, SendsMethodTokenAndJsonBody) {
  FakeService service;
  sign_in(service.base_url("localhost"), "tok-123");
  const std::string path = "/organizations/" + kOrg + "/search";
  service.set_route("POST", path, json_route(200, "{}"));
  ASSERT_TRUE(request(service, "POST", path, Json{{"q", "x"}, {"a", 1}}).ok());
  service.set_route("GET", kWorkspace, json_route(200, "{}"));
  ASSERT_TRUE(request(service, "GET", kWorkspace, Json{{"k", true}}).ok());
  // The product's client trusts the system store only, never the test CA.
  EXPECT_EQ(
      text_of(run_task([&] { return shared_request("GET", kWorkspace, Json(nullptr), state_); })),
      "error " + kUnavailable);

  const auto log = service.requests();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0].method, "POST");
  EXPECT_EQ(log[0].target, path);
  EXPECT_EQ(log[0].header("Authorization"), "Bearer tok-123");
  EXPECT_EQ(log[0].header("Content-Type"), "application/json");
  EXPECT_EQ(log[0].header("Host"), "localhost:" + std::to_string(service.port()));
  EXPECT_EQ(log[0].body, R"({"a":1,"q":"x"})");
  // A body passed with GET goes with the GET.
  EXPECT_EQ(log[1].method, "GET");
  EXPECT_EQ(log[1].body, R"({"k":true})");
}

TEST_F(PageRequests, NullBodySendsNoBodyAndNoContentType) {
  FakeService service(FakeScheme::http);
  sign_in(service.base_url());
  service.set_route("GET", kWorkspace, json_route(200, "{}"));
  // Plain HTTP on loopback needs no CA, so the product settings apply unchanged here.
  ASSERT_TRUE(
      run_task([&] { return shared_request("GET", kWorkspace, Json(nullptr), state_); }).ok());
  const auto log = service.requests();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].body, "");
  EXPECT_FALSE(log[0].header("Content-Type").has_value());
}

TEST_F(PageRequests, RefusesBeforeAnythingLeavesTheComputer) {
  FakeService service;
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)), "error Sign in to continue.");
  EXPECT_EQ(text_of(request(service, "PUT", kWorkspace)), "error Unsupported service request.");
  sign_in(service.base_url());
  EXPECT_EQ(text_of(request(service, "GET", "/admin")), "error Unsupported service request.");
  EXPECT_EQ(text_of(request(service, "get", kWorkspace)), "error Unsupported service request.");
  state_.mark_broken();
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)), "error Connection is busy.");
  EXPECT_TRUE(service.requests().empty());
}

TEST_F(PageRequests, AHeadWithheldPastTheDeadlineIsUnavailable) {
  FakeService service;
  sign_in(service.base_url());
  auto route = json_route(200, "{}");
  route.head_delay = 3s;
  service.set_route("GET", kWorkspace, route);
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)), "error " + kUnavailable);
  EXPECT_EQ(clock_->elapsed(), 400ms);
}

TEST_F(PageRequests, AStalledServiceMeetsTheProductDeadlineOnVirtualTime) {
  FakeService service(FakeScheme::http);
  sign_in(service.base_url());
  auto route = json_route(200, "{}");
  route.head_delay = std::chrono::hours(1);  // for this test, never
  service.set_route("GET", kWorkspace, route);
  auto result =
      run_task([this] { return shared_request("GET", kWorkspace, std::nullopt, state_); });
  EXPECT_EQ(text_of(result), "error " + kUnavailable);
  EXPECT_EQ(clock_->elapsed(), 20s);
  EXPECT_EQ(service.requests().size(), 1u);
}

TEST_F(PageRequests, ABodyStalledAfterTheHeadIsAnInvalidResponse) {
  FakeService service;
  sign_in(service.base_url());
  auto route = json_route(200, R"({"late":true})");
  route.body_stall = 3s;
  service.set_route("GET", kWorkspace, route);
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)),
            "error HTTP:200:The service returned an invalid response.");
  EXPECT_EQ(clock_->elapsed(), 400ms);
}

TEST_F(PageRequests, ExpensesAndMediaPathsGetTheLongDeadline) {
  FakeService service;
  sign_in(service.base_url());
  const std::string receipt = "/organizations/" + kOrg + "/expenses/" + kId + "/receipts/" + kId;
  const std::string media = "/organizations/" + kOrg + "/media/" + kId + "/info";
  const std::string calls = "/organizations/" + kOrg + "/calls/" + kId + "/media";
  for (const auto& path : {receipt, media, calls, kWorkspace}) {
    auto route = json_route(200, R"({"ok":true})");
    route.head_delay = 1500ms;
    service.set_route(path.find("/calls/") != std::string::npos ? "POST" : "GET", path, route);
  }
  EXPECT_EQ(text_of(request(service, "GET", receipt)), R"(value {"ok":true})");
  EXPECT_EQ(text_of(request(service, "GET", media)), R"(value {"ok":true})");
  EXPECT_EQ(clock_->elapsed(), 2 * 1500ms);
  // "media" as a later segment does not count, nor does the workspace.
  EXPECT_EQ(text_of(request(service, "POST", calls)), "error " + kUnavailable);
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)), "error " + kUnavailable);
  EXPECT_EQ(clock_->elapsed(), 2 * 1500ms + 2 * 400ms);
}

TEST_F(PageRequests, ACertificateFromAnUnknownCaIsRefused) {
  FakeService service;
  FakeService other;  // another CA entirely
  sign_in(service.base_url());
  service.set_route("GET", kWorkspace, json_route(200, "{}"));
  auto opts = options(other);
  auto result = run_task([this, opts]() {
    return send_service_request(state_, "GET", kWorkspace, std::nullopt, opts);
  });
  EXPECT_EQ(text_of(result), "error " + kUnavailable);
  EXPECT_TRUE(service.requests().empty());
}

TEST_F(PageRequests, TheHostNameMustMatchTheCertificate) {
  FakeService service;
  // 127.0.0.2 answers on loopback too, but the certificate does not name it.
  sign_in("https://127.0.0.2:" + std::to_string(service.port()));
  service.set_route("GET", kWorkspace, json_route(200, "{}"));
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)), "error " + kUnavailable);
  sign_in(service.base_url("localhost"));
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)), "value {}");
}

TEST_F(PageRequests, PageTextNeverReachesTheWireRaw) {
  FakeService service;
  sign_in(service.base_url());
  service.set_default_route(json_route(200, "{}"));
  const std::string records = "/organizations/" + kOrg + "/crm/records?q=";
  // Values of a checked query are free text; they go out percent-encoded, and line breaks
  // and tabs are dropped the way a browser drops them, so no header can be added.
  for (const std::string value : {"a b HTTP 1.1", "x\r\nX-Injected: 1", "\tq\n", "é\"<>"}) {
    auto result = request(service, "GET", records + value);
    EXPECT_TRUE(result.ok()) << text_of(result);
  }
  const auto log = service.requests();
  ASSERT_EQ(log.size(), 4u);
  const std::string prefix = "/organizations/" + kOrg + "/crm/records?q=";
  EXPECT_EQ(log[0].target, prefix + "a%20b%20HTTP%201.1");
  EXPECT_EQ(log[1].target, prefix + "xX-Injected:%201");
  EXPECT_EQ(log[2].target, prefix + "q");
  EXPECT_EQ(log[3].target, prefix + "%C3%A9%22%3C%3E");
  for (const auto& entry : log) {
    EXPECT_FALSE(entry.header("X-Injected").has_value());
    // Exactly one request line and the client's own headers.
    const auto first_line = entry.raw_head.substr(0, entry.raw_head.find("\r\n"));
    EXPECT_EQ(first_line, "GET " + entry.target + " HTTP/1.1");
    EXPECT_EQ(entry.raw_head.find('\t'), std::string::npos);
  }
}

TEST_F(PageRequests, TheProductClientTrustsTheSystemCertificateDirectory) {
  FakeService service;
  sign_in(service.base_url());
  service.set_route("GET", kWorkspace, json_route(200, R"({"trusted":true})"));
  // A certificate directory of our own stands in for the system's, as OpenSSL allows with
  // SSL_CERT_DIR; the product settings are used unchanged.
  const auto directory =
      std::filesystem::temp_directory_path() / ("teamloft-ca-" + std::to_string(service.port()));
  std::filesystem::create_directories(directory);
  std::ofstream(directory / teamloft::testing::hashed_directory_name(service.ca_pem()))
      << service.ca_pem();
  const char* previous = std::getenv("SSL_CERT_DIR");
  const std::string saved = previous ? previous : "";
  ::setenv("SSL_CERT_DIR", directory.c_str(), 1);
  auto result = run_task([&] { return shared_request("GET", kWorkspace, std::nullopt, state_); });
  previous ? ::setenv("SSL_CERT_DIR", saved.c_str(), 1) : ::unsetenv("SSL_CERT_DIR");
  std::filesystem::remove_all(directory);
  EXPECT_EQ(text_of(result), R"(value {"trusted":true})");
}

TEST_F(PageRequests, AnswersBeyondTheBodyLimitAreNotRead) {
  FakeService service;
  sign_in(service.base_url());
  service.set_route("GET", kWorkspace,
                    json_route(200, R"({"padding":")" + std::string(64, 'x') + R"("})"));
  auto opts = options(service);
  opts.client.body_limit = 32;
  auto result = run_task(
      [this, opts] { return send_service_request(state_, "GET", kWorkspace, std::nullopt, opts); });
  EXPECT_EQ(text_of(result), "error HTTP:200:The service returned an invalid response.");
  opts.client.body_limit = 1024;
  result = run_task(
      [this, opts] { return send_service_request(state_, "GET", kWorkspace, std::nullopt, opts); });
  EXPECT_TRUE(result.ok()) << text_of(result);
}

TEST_F(PageRequests, ATokenThatWouldBreakTheHeaderIsNeverSent) {
  FakeService service;
  sign_in(service.base_url(), "tok\r\nX-Injected: 1");
  service.set_route("GET", kWorkspace, json_route(200, "{}"));
  EXPECT_EQ(text_of(request(service, "GET", kWorkspace)), "error Unsupported request.");
  EXPECT_TRUE(service.requests().empty());
}

TEST_F(PageRequests, AbortStopsARequestThatWaitsForItsAnswer) {
  FakeService service;
  sign_in(service.base_url());
  auto route = json_route(200, "{}");
  route.head_delay = 30s;
  service.set_route("GET", kWorkspace, route);
  auto opts = options(service);
  opts.timeouts.standard = 30s;
  // On the real clock: on the virtual one the service's delay and the deadline would pass as
  // soon as the request waits, and the abort would find the request already over.
  clock_.reset();
  auto task = platform::spawn_task([this, opts]() -> platform::Task<void> {
    auto result = co_await send_service_request(state_, "GET", kWorkspace, std::nullopt, opts);
  });
  // Wait until the request has reached the service, then abort the task.
  EXPECT_TRUE(teamloft::testing::wait_until([&] { return !service.requests().empty(); },
                                            "the request at the service"));
  platform::abort_task(task);
  auto joined = std::async(std::launch::async, [task = task.handle()] {
    platform::join_task_blocking(task, std::chrono::seconds(60));
  });
  // Long before the service would answer or the deadline would pass.
  ASSERT_EQ(joined.wait_for(10s), std::future_status::ready);
}

// Twelve requests at once to a service that takes 2.5 s before each head: every one reaches the
// service before any answer leaves it, and every one is answered at 2.5 s.
TEST_F(PageRequests, AnyNumberRunAtOnce) {
  constexpr std::size_t kRequests = 12;
  FakeService service(FakeScheme::http);
  sign_in(service.base_url());
  auto route = json_route(200, "{}");
  route.head_delay = 2500ms;
  service.set_route("GET", kWorkspace, route);
  auto opts = options(service);
  opts.timeouts.standard = 20s;
  const auto begin = platform::monotonic_now();
  auto since_begin = [begin] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(platform::monotonic_now() - begin)
        .count();
  };
  std::mutex mutex;
  std::vector<std::int64_t> arrivals;
  service.set_request_hook("GET", kWorkspace, [&] {
    std::lock_guard lock(mutex);
    arrivals.push_back(since_begin());
  });
  const auto outcomes = run_task([&]() -> platform::Task<std::vector<std::string>> {
    std::vector<std::string> outcomes(kRequests);
    std::vector<platform::OwnedTask> tasks;
    for (std::size_t i = 0; i < kRequests; ++i) {
      tasks.push_back(platform::spawn_task([&, i]() -> platform::Task<void> {
        auto result = co_await send_service_request(state_, "GET", kWorkspace, std::nullopt, opts);
        outcomes[i] = std::to_string(since_begin()) + " " + text_of(result);
      }));
    }
    for (const auto& task : tasks) co_await platform::await_task(task);
    co_return outcomes;
  });
  EXPECT_EQ(arrivals, std::vector<std::int64_t>(kRequests, 0));
  EXPECT_EQ(outcomes, std::vector<std::string>(kRequests, "2500 value {}"));
}

TEST(ServiceRequestUrl, IsTheParsedSerialisationOfTheBaseOrigin) {
  const auto url = service_request_url("https://teamloft.example", "/a b/\tc?q=1 2");
  ASSERT_TRUE(url.ok());
  EXPECT_EQ(url->href(), "https://teamloft.example/a%20b/c?q=1%202");
  // Doubled slashes stay as the page wrote them.
  EXPECT_EQ(service_request_url("https://teamloft.example", "//organizations//x/")->href(),
            "https://teamloft.example//organizations//x/");
  EXPECT_EQ(service_request_url("https://teamloft.example", "/me#x").error_text(),
            "Unsupported request.");
  EXPECT_EQ(service_request_url("not a base", "/me").error_text(), "Unsupported request.");
}

TEST(SendableRequest, RefusesWhatCouldNotGoOnTheWireSafely) {
  ServiceRequest request;
  request.method = "GET";
  request.url = *platform::parse_url("https://teamloft.example/me");
  EXPECT_TRUE(is_sendable_service_request(request));
  request.method = "PUT";
  EXPECT_FALSE(is_sendable_service_request(request));
  request.method = "GET";
  request.url = *platform::parse_url("http://teamloft.example/me");
  EXPECT_FALSE(is_sendable_service_request(request));
  request.url = *platform::parse_url("http://127.0.0.1:8080/me");
  EXPECT_TRUE(is_sendable_service_request(request));
  request.headers = {{"X-Value", "a\nb"}};
  EXPECT_FALSE(is_sendable_service_request(request));
  request.headers = {{"Bad Name", "v"}};
  EXPECT_FALSE(is_sendable_service_request(request));
}

TEST(RequestTimeout, CountsTheThirdSegmentWithEmptySegments) {
  const RequestTimeouts product;
  EXPECT_EQ(product.standard, 20s);
  EXPECT_EQ(product.long_transfer, 120s);
  EXPECT_EQ(request_timeout_for("/organizations/x/expenses", product), 120s);
  EXPECT_EQ(request_timeout_for("/organizations/x/media/y", product), 120s);
  EXPECT_EQ(request_timeout_for("/organizations/x/expenses?y=1", product), 20s);
  EXPECT_EQ(request_timeout_for("//organizations/x/expenses", product), 20s);
  EXPECT_EQ(request_timeout_for("/organizations/x/calls/y/media", product), 20s);
  EXPECT_EQ(request_timeout_for("/me", product), 20s);
  EXPECT_EQ(request_timeout_for("/organizations/x/mediax", product), 20s);
}

}  // namespace
}  // namespace teamloft::collaboration
