// The repair of the remembered copy after a keyring write whose caller left at the lane's bound:
// the keyring may still make that write after the page was told it failed, so once the write has
// ended the copy is written again from the session as it then stands. Several such ends give one
// rewrite, and none is needed when a later write was answered in the meantime, since that one
// already holds the newer session.
#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/runtime.h"

namespace teamloft::collaboration {

class KeyringRepair {
 public:
  // Starts the rewrite: a task that has already taken its place among the session's steps.
  using Rewrite = std::function<platform::Task<void>()>;

  KeyringRepair();
  // No rewrite starts after this, and one under way is ended.
  ~KeyringRepair();
  KeyringRepair(const KeyringRepair&) = delete;
  KeyringRepair& operator=(const KeyringRepair&) = delete;

  // What a keyring write is handed to hear of its unheard end: the stored copy is then unknown,
  // and `rewrite` is started unless one is already waiting for its turn. It holds the repair
  // weakly, so a write that ends after the repair went does nothing.
  std::function<void()> when_unheard(Rewrite rewrite) const;
  // Called by a rewrite once its turn has come: true while the stored copy is unknown. An
  // unheard end from now on starts another rewrite.
  bool begin_rewrite();
  // A write was answered with success: the store holds what it was given.
  void written();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace teamloft::collaboration
