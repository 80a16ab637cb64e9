// The remembered form of a session: one compact JSON object with the members "base", "token" and
// "organization_id" in that order, stored as the remembered sign-in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/system/credential_lane.h"
#include "platform/system/credential_store.h"
#include "src/collaboration/collaboration.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kCouldNotRememberSignIn = "Could not remember this sign-in.";

// The remembered form's bytes, or "Could not remember this sign-in." when a text is not valid
// UTF-8 and so cannot be written as JSON.
platform::Result<std::string> write_remembered_session(const Session& session);

// Reads the remembered form. Also accepted: members in any order, unknown members (skipped),
// "organization_id" absent or null, and the array form [base, token, organization_id?]. Refused,
// with a diagnostic that no page sees: a member named twice, "base" or "token" missing or not a
// string, nesting deeper than 128 levels, anything but white space after the value.
platform::Result<Session> parse_saved_session(std::string_view bytes);

// Writes the remembered form and stores it; the store's sentences come back unchanged.
platform::Result<void> save_remembered_session(const Session& session,
                                               platform::CredentialStore& store);
// The same on the keyring's lane, as the program saves it; `ended_unheard` as for
// `remember_sign_in`.
platform::Task<platform::Result<void>> save_remembered_session(
    const Session& session, platform::CredentialLane& keyring,
    std::function<void()> ended_unheard = {});

}  // namespace teamloft::collaboration
