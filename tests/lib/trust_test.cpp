/*
 * Checks the rule that answers a web view's request for the microphone or the camera from three
 * inputs: the window's label, its parsed URL and the kind of permission. Two tables vary the label
 * and the URL one at a time, with the other held at an accepted value, and a third test varies the
 * kind. The last test installs the callback on a headless shell, where the label and URL come from
 * a real window entry.
 */
#include "src/lib/trust.h"

#include <gtest/gtest.h>

#include "platform/webview/headless/headless_app.h"

namespace teamloft {
namespace {

using platform::PermissionAnswer;
constexpr auto kAllow = PermissionAnswer::Allow;
constexpr auto kDeny = PermissionAnswer::Deny;

// The result of parsing goes straight to the rule, unchecked, so text that is no URL is a case the
// rule itself must answer.
PermissionAnswer decide(std::string_view label, std::string_view url, unsigned kind) {
  return is_untrusted_webview(label, platform::parse_url(url), kind);
}

// "main" must match exactly, case included. After "call-" or "meeting-" the whole remainder must
// be a UUID, hyphenated, bare, braced or as a URN, with hex digits in either case.
// "meeting-call-<uuid>" fails because what follows "meeting-" starts with "call-".
TEST(TrustRule, Labels) {
  constexpr char kPage[] = "app://localhost/index.html";
  const std::pair<const char*, PermissionAnswer> cases[] = {
      {"main", kAllow},
      {"Main", kDeny},
      {"main2", kDeny},
      {" main", kDeny},
      {"call-67e55044-10b1-426f-9247-bb680e5fe0c8", kAllow},
      {"call-67E55044-10B1-426F-9247-BB680E5FE0C8", kAllow},
      {"call-{67e55044-10b1-426f-9247-bb680e5fe0c8}", kAllow},
      {"call-urn:uuid:67e55044-10b1-426f-9247-bb680e5fe0c8", kAllow},
      {"call-67e5504410b1426f9247bb680e5fe0c8", kAllow},
      {"call-67e55044-10b1-426f-9247-bb680e5fe0c8x", kDeny},
      {"call-", kDeny},
      {"Call-67e55044-10b1-426f-9247-bb680e5fe0c8", kDeny},
      {"meeting-67e55044-10b1-426f-9247-bb680e5fe0c8", kAllow},
      {"meeting-{67E55044-10B1-426F-9247-BB680E5FE0C8}", kAllow},
      {"meeting-67e55044-10b1-426f-9247-bb680e5fe0c", kDeny},
      {"meeting-", kDeny},
      {"meeting-call-67e55044-10b1-426f-9247-bb680e5fe0c8", kDeny},
      {"mention-notice", kDeny},
      {"share-annotations", kDeny},
  };
  for (const auto& [label, answer] : cases) {
    EXPECT_EQ(decide(label, kPage, platform::kMicrophone), answer) << label;
    EXPECT_EQ(decide(label, kPage, platform::kCamera), answer) << label;
  }
}

// Scheme and host must both match, with no port and no user information; path and query are free.
TEST(TrustRule, Urls) {
  const std::pair<const char*, PermissionAnswer> cases[] = {
      {"app://localhost/index.html?directCall=1", kAllow},
      {"app://localhost", kAllow},
      {"APP://LOCALHOST/", kDeny},  // an opaque host keeps its case: "LOCALHOST"
      {"APP://localhost/", kAllow},
      // Loopback names are not the application: a page there is whatever listens on the port.
      {"http://app.localhost/index.html", kDeny},
      {"https://app.localhost/", kDeny},
      {"http://app.localhost:80/", kDeny},
      {"https://app.localhost:443/", kDeny},
      {"http://ipc.localhost/", kDeny},
      {"https://localhost/", kDeny},
      {"http://app.localhost:8080/", kDeny},
      {"https://app.localhost:80/", kDeny},
      {"app://localhost:1/", kDeny},
      {"app://user@localhost/", kDeny},
      {"app://:secret@localhost/", kDeny},
      {"https://user:pw@app.localhost/", kDeny},
      {"app://app.localhost/", kDeny},
      {"http://localhost/", kDeny},
      {"https://example.com/", kDeny},
      {"https://app.localhost.example.com/", kDeny},
      {"file:///index.html", kDeny},
      {"not a url", kDeny},
  };
  for (const auto& [url, answer] : cases) {
    EXPECT_EQ(decide("main", url, platform::kCamera), answer) << url;
  }
  // With no URL at all the answer is a denial, not Default.
  EXPECT_EQ(is_untrusted_webview("main", std::nullopt, platform::kMicrophone), kDeny);
}

// For these kinds neither a denied label nor a denied or absent URL turns Default into Deny.
TEST(TrustRule, OtherKindsAreLeftToTheBrowser) {
  for (unsigned kind : {2u, 3u, 17u, 1000u}) {
    EXPECT_EQ(decide("main", "app://localhost/", kind), PermissionAnswer::Default);
    EXPECT_EQ(decide("Main", "https://example.com/", kind), PermissionAnswer::Default);
    EXPECT_EQ(is_untrusted_webview("x", std::nullopt, kind), PermissionAnswer::Default);
  }
}

TEST(TrustRule, CallbackReadsTheWindowsCurrentUrl) {
  platform::headless::HeadlessApp shell;
  auto* backend = shell.backend;
  shell.app->set_permission_callback(decide_webview_permission);
  ASSERT_TRUE(shell.open("main"));
  EXPECT_EQ(backend->request_permission("main", platform::kMicrophone), kAllow);
  // Same window and label, new page: an answer remembered from the first request would fail here.
  backend->navigate("main", "https://example.com/");
  EXPECT_EQ(backend->request_permission("main", platform::kMicrophone), kDeny);
  backend->window("main")->failing_operations["url"] = "unreadable";
  EXPECT_EQ(backend->request_permission("main", platform::kCamera), kDeny);
  // The URL still cannot be read, yet another kind gets Default.
  EXPECT_EQ(backend->request_permission("main", 5), PermissionAnswer::Default);
  EXPECT_EQ(backend->request_permission("gone", platform::kCamera), PermissionAnswer::Default);
}

}  // namespace
}  // namespace teamloft
