#include "src/collaboration/sign_in_store.h"

namespace teamloft::collaboration {

platform::Result<std::optional<std::string>> read_remembered_sign_in(
    platform::CredentialStore& store) {
  auto blob = store.read(kSignInTarget);
  if (!blob) return platform::error(kCouldNotReadSignIn);
  return std::move(blob).value();
}

platform::Result<void> remember_sign_in(platform::CredentialStore& store, std::string_view blob) {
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

}  // namespace teamloft::collaboration
