// The outside pages that the client opens in the user's browser on the service's word, each
// accepted only on its one exact host. Compared byte for byte with the host as the URL parser
// serialises it (lower case, ASCII form).
#pragma once

#include <string_view>

namespace teamloft::config {

// The OAuth 2.0 authorization page of the Google sign-in.
inline constexpr std::string_view kGoogleAuthorizationHost = "accounts.google.com";

// The payment provider's pages: checkout, and the billing portal.
inline constexpr std::string_view kStripeCheckoutHost = "checkout.stripe.com";
inline constexpr std::string_view kStripeBillingPortalHost = "billing.stripe.com";

// The code hosts' authorization pages.
inline constexpr std::string_view kGithubHost = "github.com";
inline constexpr std::string_view kGitlabHost = "gitlab.com";

}  // namespace teamloft::config
