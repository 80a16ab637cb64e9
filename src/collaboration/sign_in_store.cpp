/*
 * Reads, writes and removes one fixed credential, turning each store failure into a sentence for
 * the user. Every operation has a direct form on the store and a form that queues the direct one
 * on the keyring's lane, with the same sentence handed over for the lane's own failures.
 */
#include "src/collaboration/sign_in_store.h"

#include <utility>

namespace teamloft::collaboration {

platform::Result<std::optional<std::string>> read_remembered_sign_in(
    platform::CredentialStore& store) {
  auto blob = store.read(kSignInTarget);
  if (!blob) return platform::error(kCouldNotReadSignIn);
  // Moves the inner optional out whole, so a missing credential stays distinct from an empty blob.
  return std::move(blob).value();
}

platform::Result<void> remember_sign_in(platform::CredentialStore& store, std::string_view blob) {
  // Exactly 2560 bytes still pass; 2561 are refused.
  if (blob.size() > kMaxSignInBytes) return platform::error(kSignInTooLarge);
  if (!store.write(kSignInTarget, kSignInUserName, blob)) {
    return platform::error(kCouldNotRememberSecurely);
  }
  return platform::success();
}

platform::Result<void> forget_remembered_sign_in(platform::CredentialStore& store) {
  if (!store.remove(kSignInTarget)) return platform::error(kCouldNotForgetSignIn);
  return platform::success();
}

platform::Task<platform::Result<std::optional<std::string>>> read_remembered_sign_in(
    platform::CredentialLane& keyring) {
  // The lambda's `CredentialStore&` argument selects the direct overload, not this one again.
  return keyring.ask<std::optional<std::string>>(
      [](platform::CredentialStore& store) { return read_remembered_sign_in(store); },
      std::string(kCouldNotReadSignIn));
}

platform::Task<platform::Result<void>> remember_sign_in(platform::CredentialLane& keyring,
                                                        std::string blob,
                                                        std::function<void()> ended_unheard) {
  // The limit is checked here, so a blob over it never waits for the keyring.
  if (blob.size() > kMaxSignInBytes)
    return platform::ready_task(platform::Result<void>(platform::error(kSignInTooLarge)));
  // The closure owns the blob because a write can outlast its caller; the direct form only views
  // the text.
  return keyring.ask<void>(
      [blob = std::move(blob)](platform::CredentialStore& store) {
        return remember_sign_in(store, blob);
      },
      std::string(kCouldNotRememberSecurely), std::move(ended_unheard));
}

platform::Task<platform::Result<void>> forget_remembered_sign_in(
    platform::CredentialLane& keyring, std::function<void()> ended_unheard) {
  return keyring.ask<void>(
      [](platform::CredentialStore& store) { return forget_remembered_sign_in(store); },
      std::string(kCouldNotForgetSignIn), std::move(ended_unheard));
}

}  // namespace teamloft::collaboration
