// The operating system's store of secrets, seen as a few named credentials: each one a blob of
// bytes under a target name, with a user name beside it. Program code never sees the back end
// (Secret Service on Linux, an in-memory double in tests).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  // The blob stored under `target`, nothing when no credential exists there, or the back end's
  // own diagnostic when the store could not be asked.
  virtual Result<std::optional<std::string>> read(std::string_view target) = 0;
  // Creates the credential or replaces the one under `target`; one credential per target.
  virtual Result<void> write(std::string_view target, std::string_view user_name,
                             std::string_view blob) = 0;
  // Success also when nothing was stored under `target`.
  virtual Result<void> remove(std::string_view target) = 0;
};

// The store of the user's desktop session, kept for the whole process. Blocking calls that may
// wait for the keyring as long as D-Bus lets them: the program asks it through its lane
// (`system_credentials`, credential_lane.h), never from a thread that others wait for.
CredentialStore& system_credential_store();

}  // namespace platform
