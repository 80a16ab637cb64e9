// Billing and code-host pages: the checks on the service's address, the request that asks for
// it, and what the browser double was asked to open.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/system/fake/memory_credential_store.h"
#include "platform/system/fake/recording_browser.h"
#include "src/collaboration/browser_pages.h"
#include "tests/collaboration/run_task.h"
#include "tests/fixtures/fake_service.h"

namespace teamloft::collaboration {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using teamloft::testing::FakeService;
using teamloft::testing::json_answer;
using teamloft::testing::run_task;

// Doubles as a valid organization id and as the path segment expected in the billing routes.
const std::string kOrg = "0f8fad5b-d9cb-469f-a165-70867728950e";

struct UrlCase {
  std::string address;
  bool accepted;
};

// An address that does not parse counts as refused, and the check before && keeps the empty result
// from being dereferenced.
bool billing_accepts(const std::string& address, std::string_view kind) {
  const auto url = platform::parse_url(address);
  return url && is_billing_page(*url, kind);
}

TEST(BillingPages, AcceptOnlyTheKindsHostOverHttpsWithoutCredentialsOrPort) {
  // The port 443 is the default for https and is accepted, while 8443 is refused. The host must
  // match as a whole, so a longer name that merely begins with it fails. A password without a user
  // name still counts as credentials.
  const std::vector<UrlCase> checkout = {
      {"https://checkout.stripe.com/c/pay/cs_1#frag", true},
      {"HTTPS://Checkout.Stripe.com/c/pay?x=1", true},
      {"https://checkout.stripe.com:443/c/pay", true},
      {"https://checkout.stripe.com:8443/c/pay", false},
      {"http://checkout.stripe.com/c/pay", false},
      {"https://billing.stripe.com/p/session", false},
      {"https://checkout.stripe.com.evil.example/", false},
      {"https://user@checkout.stripe.com/", false},
      {"https://:pw@checkout.stripe.com/", false},
  };
  for (const auto& test : checkout) {
    EXPECT_EQ(billing_accepts(test.address, "checkout"), test.accepted) << test.address;
  }
  // The kind selects the host: each of the two addresses is good for its own kind and refused for
  // the other.
  EXPECT_TRUE(billing_accepts("https://billing.stripe.com/p/session", "portal"));
  EXPECT_FALSE(billing_accepts("https://checkout.stripe.com/c/pay", "portal"));
}

TEST(CodeHostPages, AcceptOnlyTheProvidersHostAndPath) {
  const auto accepts = [](const std::string& address, std::string_view provider) {
    const auto url = platform::parse_url(address);
    return url && is_code_host_authorization_page(*url, provider);
  };
  // Unlike the billing check, this one lets another port through. The path is compared exactly, so
  // a trailing slash or a capital letter is enough for a refusal, while a query or fragment makes
  // no difference.
  const std::vector<UrlCase> github = {
      {"https://github.com/login/oauth/authorize?client_id=x&state=y", true},
      {"https://github.com:8443/login/oauth/authorize", true},
      {"https://github.com/login/oauth/authorize#top", true},
      {"https://github.com/login/oauth/authorize/", false},
      {"https://github.com/login/oauth/Authorize", false},
      {"https://github.com/oauth/authorize", false},
      {"http://github.com/login/oauth/authorize", false},
      {"https://gitlab.com/login/oauth/authorize", false},
      {"https://u:p@github.com/login/oauth/authorize", false},
  };
  for (const auto& test : github) {
    EXPECT_EQ(accepts(test.address, "github"), test.accepted) << test.address;
  }
  // Each provider has its own path: the one GitHub uses is refused on the GitLab host.
  EXPECT_TRUE(accepts("https://gitlab.com/oauth/authorize?x", "gitlab"));
  EXPECT_FALSE(accepts("https://gitlab.com/login/oauth/authorize", "gitlab"));
}

// Runs the two page-opening flows against a fake service, with a session already signed in. The
// helpers flatten a result into "value ..." or "error ...", so one string comparison covers both
// the outcome and its text.
class BrowserPages : public ::testing::Test {
 protected:
  BrowserPages() {
    state_.lock()->current_session = Session{service_.base_url(), "tok-1", std::nullopt};
  }

  CollaborationServices services() {
    // The services hold plain pointers to the fixture's members, which must outlive each run. The
    // extra certificate lets the client accept the fake service's TLS.
    CollaborationServices services;
    services.credentials = &keyring_;
    services.browser = &browser_;
    services.requests.client.extra_ca_pem = service_.ca_pem();
    return services;
  }

  std::string billing(const std::string& org, const std::string& kind) {
    auto services = this->services();
    auto result = run_task(
        [this, org, kind, services] { return open_hosting_billing(org, kind, state_, services); });
    return result ? "value " + result->dump() : "error " + result.error_text();
  }
  std::string code(const std::string& provider) {
    auto services = this->services();
    auto result = run_task(
        [this, provider, services] { return open_code_authorization(provider, state_, services); });
    return result ? "value " + result->dump() : "error " + result.error_text();
  }

  FakeService service_;
  // The lane borrows this store, so the store is declared first: it is then built before the lane
  // and destroyed after it.
  platform::MemoryCredentialStore store_;
  platform::CredentialLane keyring_{platform::borrowed_store(store_)};
  platform::RecordingBrowser browser_;
  CollaborationState state_;
};

TEST_F(BrowserPages, BillingAsksTheServiceAndOpensTheCheckedPage) {
  const std::string org = "{0F8FAD5B-D9CB-469F-A165-70867728950E}";
  // Braces are not allowed raw in a request target: the parser's form percent-encodes them.
  const std::string path =
      "/organizations/%7B0F8FAD5B-D9CB-469F-A165-70867728950E%7D/hosting/checkout";
  // The route is registered under the encoded path. The id keeps its braces and capitals on the
  // way to the service and is not rewritten to the plain form.
  service_.set_route("POST", path,
                     json_answer(200, R"({"url":"https://checkout.stripe.com:443/c/pay?s=1"})"));
  EXPECT_EQ(billing(org, "checkout"), "value null");
  ASSERT_EQ(service_.requests().size(), 1u);
  EXPECT_EQ(service_.requests()[0].target, path);
  EXPECT_EQ(service_.requests()[0].header("Authorization"), "Bearer tok-1");
  EXPECT_EQ(service_.requests()[0].body, "");
  // The opened address is the parser's form, which drops the default port: the answer had :443 and
  // the browser gets none.
  EXPECT_EQ(browser_.opened(), std::vector<std::string>{"https://checkout.stripe.com/c/pay?s=1"});
}

TEST_F(BrowserPages, BillingSentences) {
  const std::string portal = "/organizations/" + kOrg + "/hosting/portal";
  struct Case {
    std::string body;
    std::string expected;
  };
  // Three stages fail with different sentences: no string under url in an object, a string that
  // does not parse, and a parsed address that the portal check refuses, here for its host or its
  // port.
  const std::vector<Case> cases = {
      {R"({"url":5})", "Missing Stripe URL."},
      {"null", "Missing Stripe URL."},
      {R"(["https://billing.stripe.com/"])", "Missing Stripe URL."},
      {R"({"url":"::not a url"})", "Invalid Stripe URL."},
      {R"({"url":"https://checkout.stripe.com/"})", "Unsupported Stripe URL."},
      {R"({"url":"https://billing.stripe.com:8443/"})", "Unsupported Stripe URL."},
  };
  for (const auto& test : cases) {
    service_.set_route("POST", portal, json_answer(200, test.body));
    EXPECT_EQ(billing(kOrg, "portal"), "error " + test.expected) << test.body;
  }
  service_.set_route("POST", portal, json_answer(402, R"({"error":"Payment required."})"));
  // An error answered by the service keeps its status and message in the text, whereas the address
  // failures above have a sentence of their own.
  EXPECT_EQ(billing(kOrg, "portal"), "error HTTP:402:Payment required.");
  EXPECT_TRUE(browser_.opened().empty());

  // The address is good this time, so the failure comes from the browser itself.
  service_.set_route("POST", portal, json_answer(200, R"({"url":"https://billing.stripe.com/"})"));
  browser_.fail_opens(true);
  EXPECT_EQ(billing(kOrg, "portal"), "error Could not open your browser.");
}

TEST_F(BrowserPages, BadArgumentsAreRefusedBeforeAnyRequest) {
  // The kind is matched with its letter case. The id in the next check has 10 digits in its last
  // group instead of 12.
  EXPECT_EQ(billing(kOrg, "Checkout"), "error Invalid billing request.");
  EXPECT_EQ(billing("0f8fad5b-d9cb-469f-a165-7086772895", "portal"),
            "error Invalid billing request.");
  EXPECT_EQ(code("GitHub"), "error Unsupported code host.");
  EXPECT_EQ(code("bitbucket"), "error Unsupported code host.");
  EXPECT_TRUE(service_.requests().empty());
  // Dropped only after the argument checks: a valid provider without a session fails for the
  // missing sign-in instead.
  state_.lock()->current_session.reset();
  EXPECT_EQ(code("github"), "error Sign in to continue.");
}

TEST_F(BrowserPages, CodeHostAsksTheServiceAndOpensTheCheckedPage) {
  service_.set_route(
      "POST", "/me/code-connections/gitlab",
      json_answer(200, R"({"authorizationUrl":"https://GitLab.com:8443/oauth/authorize?s=1"})"));
  EXPECT_EQ(code("gitlab"), "value null");
  // The host is lower-cased, but port 8443 stays because it is not the default and the code-host
  // check permits it.
  EXPECT_EQ(browser_.opened(),
            std::vector<std::string>{"https://gitlab.com:8443/oauth/authorize?s=1"});
  ASSERT_EQ(service_.requests().size(), 1u);
  EXPECT_EQ(service_.requests()[0].method, "POST");
  EXPECT_EQ(service_.requests()[0].header("Authorization"), "Bearer tok-1");

  struct Case {
    std::string body;
    std::string expected;
  };
  // The address must be under authorizationUrl; a good address under url counts as missing. The
  // last case fails on its trailing slash alone.
  const std::vector<Case> cases = {
      {R"({"url":"https://github.com/login/oauth/authorize"})", "Missing authorization URL."},
      {R"({"authorizationUrl":"no scheme"})", "Invalid authorization URL."},
      {R"({"authorizationUrl":"https://github.com/login/oauth/authorize/"})",
       "Unsupported code host authorization URL."},
  };
  for (const auto& test : cases) {
    service_.set_route("POST", "/me/code-connections/github", json_answer(200, test.body));
    EXPECT_EQ(code("github"), "error " + test.expected) << test.body;
  }
  // The single opened page is the one from the successful GitLab run, so none of the refused
  // answers reached the browser.
  EXPECT_EQ(browser_.opened().size(), 1u);
}

}  // namespace
}  // namespace teamloft::collaboration
