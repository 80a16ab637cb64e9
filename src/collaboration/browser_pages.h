// Pages that the service makes for the signed-in user and the client opens in the browser:
// hosting checkout and billing portal, and a code host's authorization page. Each address is
// opened only when it points exactly at the page's expected host (and, for code hosts, path).
#pragma once

#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/url/url.h"
#include "src/collaboration/collaboration.h"
#include "src/collaboration/services.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kInvalidBillingRequest = "Invalid billing request.";
inline constexpr std::string_view kMissingStripeUrl = "Missing Stripe URL.";
inline constexpr std::string_view kInvalidStripeUrl = "Invalid Stripe URL.";
inline constexpr std::string_view kUnsupportedStripeUrl = "Unsupported Stripe URL.";
inline constexpr std::string_view kUnsupportedCodeHost = "Unsupported code host.";
inline constexpr std::string_view kMissingAuthorizationUrl = "Missing authorization URL.";
inline constexpr std::string_view kInvalidAuthorizationUrl = "Invalid authorization URL.";
inline constexpr std::string_view kUnsupportedAuthorizationUrl =
    "Unsupported code host authorization URL.";

// https on the kind's one host ("checkout" or "portal"), no credentials, no port but the
// default. Path, query and fragment are the provider's.
bool is_billing_page(const platform::Url& url, std::string_view kind);
// https on the provider's one host and its exact authorization path, no credentials; the port,
// query and fragment are not looked at.
bool is_code_host_authorization_page(const platform::Url& url, std::string_view provider);

// The page commands: null once the browser was asked to open the page, or the one sentence.
platform::Task<platform::Result<platform::Json>> open_hosting_billing(
    std::string org, std::string kind, CollaborationState& state, CollaborationServices services);
platform::Task<platform::Result<platform::Json>> open_code_authorization(
    std::string provider, CollaborationState& state, CollaborationServices services);

platform::Task<platform::Result<platform::Json>> shared_hosting_billing(std::string org,
                                                                        std::string kind,
                                                                        CollaborationState& state);
platform::Task<platform::Result<platform::Json>> shared_code_auth(std::string provider,
                                                                  CollaborationState& state);

}  // namespace teamloft::collaboration
