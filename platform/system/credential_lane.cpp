#include "platform/system/credential_lane.h"

namespace platform {
namespace {

// Reaches the system's store at each call, on the thread that makes it: the lane's.
class SystemStoreOnLane final : public CredentialStore {
 public:
  Result<std::optional<std::string>> read(std::string_view target) override {
    return system_credential_store().read(target);
  }
  Result<void> write(std::string_view target, std::string_view user_name,
                     std::string_view blob) override {
    return system_credential_store().write(target, user_name, blob);
  }
  Result<void> remove(std::string_view target) override {
    return system_credential_store().remove(target);
  }
};

}  // namespace

CredentialLane::CredentialLane(std::shared_ptr<CredentialStore> store, Clock::duration bound)
    : store_(std::move(store)), bound_(bound), lane_("keyring", kMaxWaiting) {}

CredentialLane& system_credentials() {
  // Kept for the process and never ended: a call stuck in the keyring is never waited for, not
  // even by the end of the process.
  static auto* lane = new CredentialLane(std::make_shared<SystemStoreOnLane>());
  return *lane;
}

}  // namespace platform
