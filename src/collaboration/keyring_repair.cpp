#include "src/collaboration/keyring_repair.h"

#include <mutex>
#include <utility>

#include "platform/runtime/owned.h"

namespace teamloft::collaboration {

struct KeyringRepair::Shared {
  std::mutex mutex;
  bool closed = false;
  // The store may hold something other than the last write answered with success.
  bool unknown = false;
  // A rewrite is started and its turn has not come yet.
  bool waiting = false;
  platform::BackgroundWork rewrites;

  // On the keyring's lane, when a write ended after its caller left.
  void unheard_end(const Rewrite& rewrite) {
    std::lock_guard lock(mutex);
    if (closed) return;
    unknown = true;
    if (waiting) return;
    waiting = true;
    rewrites.keep(platform::spawn_task(rewrite()));
  }

  void close() {
    {
      std::lock_guard lock(mutex);
      closed = true;
    }
    rewrites.end_all();
  }
};

KeyringRepair::KeyringRepair() : shared_(std::make_shared<Shared>()) {}

KeyringRepair::~KeyringRepair() {
  shared_->close();
}

std::function<void()> KeyringRepair::when_unheard(Rewrite rewrite) const {
  return [weak = std::weak_ptr<Shared>(shared_), rewrite = std::move(rewrite)] {
    if (auto shared = weak.lock()) shared->unheard_end(rewrite);
  };
}

bool KeyringRepair::begin_rewrite() {
  std::lock_guard lock(shared_->mutex);
  shared_->waiting = false;
  return shared_->unknown;
}

void KeyringRepair::written() {
  std::lock_guard lock(shared_->mutex);
  shared_->unknown = false;
}

}  // namespace teamloft::collaboration
