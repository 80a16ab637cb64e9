/*
 * Pins the content security policy and the settings that carry it. The full default text is
 * compared first, then split into directive names to check their order. A second policy built from
 * invented origins shows which directive each origin lands in and that no default host remains.
 * The last checks cover the origin helper and the security defaults of the shell.
 */
#include "config/security/security_policy.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace teamloft::config {
namespace {

// The text is compared byte for byte, so the spaces at the ends of the joined literals count, and
// no semicolon follows the last directive.
constexpr std::string_view kPolicy =
    "default-src 'self'; "
    "script-src 'self' 'wasm-unsafe-eval'; "
    "worker-src 'self' blob:; "
    "style-src 'self' 'unsafe-inline'; "
    "font-src 'self' data:; "
    "img-src 'self' data: blob: https:; "
    "media-src 'self' blob: https:; "
    "connect-src 'self' ipc: wss://updates.teamloft.example "
    "https://updates.teamloft.example https://api.gif-search.example "
    "https://media.gif-search.example https://media1.gif-search.example "
    "https://media2.gif-search.example; "
    "object-src 'none'; "
    "frame-src https://updates.teamloft.example; "
    "base-uri 'self'";

TEST(SecurityPolicy, IsTheElevenDirectivesInOrder) {
  EXPECT_EQ(content_security_policy(), kPolicy);

  std::vector<std::string> names;
  std::stringstream directives(content_security_policy());
  for (std::string directive; std::getline(directives, directive, ';');) {
    // Splitting at ";" leaves a leading space on each piece but the first; without removing it the
    // name would come out empty.
    if (directive.front() == ' ') directive.erase(0, 1);
    names.push_back(directive.substr(0, directive.find(' ')));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"default-src", "script-src", "worker-src", "style-src",
                                             "font-src", "img-src", "media-src", "connect-src",
                                             "object-src", "frame-src", "base-uri"}));
}

TEST(SecurityPolicy, NamesTheConfiguredOriginsInTheirPlaces) {
  // The service is given as a bare host, from which the policy makes both a wss and an https
  // origin. The other origins already carry their scheme and appear as given.
  PolicyOrigins origins{
      "svc.test", "https://gif.test", {"https://m0.test", "https://m1.test", "https://m2.test"}};
  const std::string policy = content_security_policy(origins);
  // The separators on both sides make this match a whole directive, so an additional origin at
  // either end would fail.
  EXPECT_NE(policy.find("; connect-src 'self' ipc: wss://svc.test https://svc.test "
                        "https://gif.test https://m0.test https://m1.test https://m2.test; "),
            std::string::npos)
      << policy;
  EXPECT_NE(policy.find("; frame-src https://svc.test; "), std::string::npos) << policy;
  EXPECT_EQ(policy.find("teamloft"), std::string::npos) << policy;
}

TEST(SecurityPolicy, NamesNoLoopbackOrigin) {
  const std::string policy = content_security_policy();
  EXPECT_EQ(policy.find("localhost"), std::string::npos) << policy;
  EXPECT_EQ(policy.find("127.0.0.1"), std::string::npos) << policy;
}

TEST(SecurityPolicy, TheServiceOriginIsTheUpdateHost) {
  EXPECT_EQ(vendor_service_origin("https"), "https://updates.teamloft.example");
  EXPECT_EQ(vendor_service_origin("wss"), "wss://updates.teamloft.example");
}

TEST(SecuritySettings, KeepTheShellDefaults) {
  const SecuritySettings settings = security_settings();
  // The default settings carry the same text as the policy function, with no separate development
  // policy and no extra capabilities or headers.
  EXPECT_EQ(settings.content_security_policy, kPolicy);
  EXPECT_FALSE(settings.development_content_security_policy.has_value());
  EXPECT_FALSE(settings.freeze_prototype);
  EXPECT_FALSE(settings.disable_policy_additions);
  EXPECT_FALSE(settings.local_file_protocol);
  EXPECT_TRUE(settings.local_file_scope.empty());
  EXPECT_EQ(settings.pattern, IpcPattern::Brownfield);
  EXPECT_TRUE(settings.capabilities.empty());
  EXPECT_TRUE(settings.extra_headers.empty());
}

}  // namespace
}  // namespace teamloft::config
