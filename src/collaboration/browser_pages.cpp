/*
 * Asks the collaboration service for the address of a page and opens it in the browser once it
 * passes a check. The two commands that take `services` check their arguments, then hand
 * open_service_page the request path, the answer's member to read, the failure sentences and the
 * check for their kind of page. The address is parsed first, and both the check and the browser
 * work from the parsed form. The shared commands run the same flow with the system's services.
 */
#include "src/collaboration/browser_pages.h"

#include <exception>
#include <optional>
#include <utility>

#include "config/external_hosts.h"
#include "platform/base/uuid.h"
#include "src/collaboration/service_calls.h"

namespace teamloft::collaboration {
namespace {

using platform::Json;
using platform::Result;
using platform::Task;

bool has_no_credentials(const platform::Url& url) {
  return url.username.empty() && url.password.empty();
}

// Opens the parser's serialisation of `url` on the blocking pool.
Task<Result<void>> open_external_url(platform::Browser& browser, const platform::Url& url) {
  // The address is serialised before the work goes to the pool; the browser is captured by
  // reference and must live until that work ends.
  co_return co_await platform::run_blocking(
      [&browser, text = url.href()] { return open_guarded(browser, text); });
}

// Asks the service for a page's address and opens it when `accept` passes it. The sentences of
// the three failures of the answer come from the caller.
struct PageSentences {
  std::string_view missing;
  std::string_view invalid;
  std::string_view unsupported;
};

// Callers await this at once: `accept` refers to a local of theirs and `services` is a reference,
// and both stay alive because the caller's frame waits for the end.
template <class Accept>
Task<Result<Json>> open_service_page(CollaborationState& state, std::string path,
                                     const char* member, PageSentences sentences, Accept accept,
                                     const CollaborationServices& services) {
  auto answer = co_await send_service_request(state, "POST", std::move(path), std::nullopt,
                                              services.requests);
  // A failed request keeps its own error, while a browser that fails to open is answered below
  // with one fixed sentence.
  if (!answer) co_return answer.error();
  const auto address = string_member(*answer, member);
  if (!address) co_return platform::error(sentences.missing);
  const auto page = platform::parse_url(*address);
  if (!page) co_return platform::error(sentences.invalid);
  if (!accept(*page)) co_return platform::error(sentences.unsupported);
  auto opened = co_await open_external_url(*services.browser, *page);
  if (!opened) co_return platform::error(kCouldNotOpenBrowser);
  co_return Json();
}

}  // namespace

bool is_billing_page(const platform::Url& url, std::string_view kind) {
  // Any kind but "checkout" selects the portal host, so callers must have checked the kind before.
  const std::string_view host =
      kind == "checkout" ? config::kStripeCheckoutHost : config::kStripeBillingPortalHost;
  return url.scheme == "https" && url.host && *url.host == host && has_no_credentials(url) &&
         !url.port;
}

bool is_code_host_authorization_page(const platform::Url& url, std::string_view provider) {
  const bool github = provider == "github";
  const std::string_view host = github ? config::kGithubHost : config::kGitlabHost;
  // The path must match whole: "/oauth/authorize" passes for GitLab, "/oauth/authorize/" does not.
  const std::string_view path = github ? "/login/oauth/authorize" : "/oauth/authorize";
  return url.scheme == "https" && url.host && *url.host == host && !url.opaque_path &&
         url.pathname() == path && has_no_credentials(url);
}

Task<Result<Json>> open_hosting_billing(std::string org, std::string kind,
                                        CollaborationState& state, CollaborationServices services) {
  // Both values become part of the request path, so they are checked before anything is sent; the
  // parsed UUID itself is not kept.
  if (!platform::parse_uuid(org) || (kind != "portal" && kind != "checkout")) {
    co_return platform::error(kInvalidBillingRequest);
  }
  // The organization goes into the path exactly as the page sent it.
  std::string path = "/organizations/" + org + "/hosting/" + kind;
  co_return co_await open_service_page(
      state, std::move(path), "url",
      PageSentences{kMissingStripeUrl, kInvalidStripeUrl, kUnsupportedStripeUrl},
      [&kind](const platform::Url& url) { return is_billing_page(url, kind); }, services);
}

Task<Result<Json>> open_code_authorization(std::string provider, CollaborationState& state,
                                           CollaborationServices services) {
  // After this test, a provider that is not "github" can only be "gitlab", which
  // is_code_host_authorization_page relies on.
  if (provider != "github" && provider != "gitlab") co_return platform::error(kUnsupportedCodeHost);
  std::string path = "/me/code-connections/" + provider;
  co_return co_await open_service_page(
      state, std::move(path), "authorizationUrl",
      PageSentences{kMissingAuthorizationUrl, kInvalidAuthorizationUrl,
                    kUnsupportedAuthorizationUrl},
      [&provider](const platform::Url& url) {
        return is_code_host_authorization_page(url, provider);
      },
      services);
}

// The strings are taken by value so that the coroutine owns them while it is suspended; `state` is
// a reference and must outlive the task.
Task<Result<Json>> shared_hosting_billing(std::string org, std::string kind,
                                          CollaborationState& state) {
  co_return co_await open_hosting_billing(std::move(org), std::move(kind), state,
                                          system_services());
}

Task<Result<Json>> shared_code_auth(std::string provider, CollaborationState& state) {
  co_return co_await open_code_authorization(std::move(provider), state, system_services());
}

}  // namespace teamloft::collaboration
