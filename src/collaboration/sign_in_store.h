// The remembered sign-in: one credential in the system's secret store, under a fixed target that
// no setting or environment variable changes. The blob is opaque here.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/system/credential_lane.h"
#include "platform/system/credential_store.h"

namespace teamloft::collaboration {

inline constexpr std::string_view kSignInTarget = "QuarryLight/Session/v1";
inline constexpr std::string_view kSignInUserName = "Teamloft";
// The largest blob the Windows credential store accepts; kept on every platform so that a
// remembered sign-in moves between them unchanged.
inline constexpr std::size_t kMaxSignInBytes = 2560;

inline constexpr std::string_view kCouldNotReadSignIn =
    "Windows could not read the remembered sign-in.";
inline constexpr std::string_view kSignInTooLarge =
    "The remembered sign-in is too large for Windows Credential Manager.";
inline constexpr std::string_view kCouldNotRememberSecurely =
    "Windows could not securely remember this sign-in.";
inline constexpr std::string_view kCouldNotForgetSignIn =
    "Windows could not forget the remembered sign-in.";

// The stored blob (empty when stored empty), nothing when no credential exists, or an error text.
platform::Result<std::optional<std::string>> read_remembered_sign_in(
    platform::CredentialStore& store);
// Creates or replaces the credential. A blob over the limit is refused before the store is asked,
// so the credential stored before stays as it was.
platform::Result<void> remember_sign_in(platform::CredentialStore& store, std::string_view blob);
// Success also when nothing was stored.
platform::Result<void> forget_remembered_sign_in(platform::CredentialStore& store);

// The same three on the keyring's lane, as the program makes them: a keyring that has not
// answered within the lane's bound gives the operation's own sentence, as a refusal would. A
// write the keyring had taken when its caller left calls `ended_unheard` once it has ended (see
// CredentialLane::ask).
platform::Task<platform::Result<std::optional<std::string>>> read_remembered_sign_in(
    platform::CredentialLane& keyring);
platform::Task<platform::Result<void>> remember_sign_in(platform::CredentialLane& keyring,
                                                        std::string blob,
                                                        std::function<void()> ended_unheard = {});
platform::Task<platform::Result<void>> forget_remembered_sign_in(
    platform::CredentialLane& keyring, std::function<void()> ended_unheard = {});

}  // namespace teamloft::collaboration
