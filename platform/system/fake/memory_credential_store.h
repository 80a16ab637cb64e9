// A credential store in memory, for tests: it can be told to fail each operation so that the
// program's error sentences can be checked, or to hold every call as a keyring that stopped
// answering would.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/system/credential_store.h"

namespace platform {

class MemoryCredentialStore final : public CredentialStore {
 public:
  MemoryCredentialStore() = default;
  // Lets go of a hold and waits until the calls it held have ended: a lane that borrowed the
  // store may still be inside one of them.
  ~MemoryCredentialStore() override;
  MemoryCredentialStore(const MemoryCredentialStore&) = delete;
  MemoryCredentialStore& operator=(const MemoryCredentialStore&) = delete;

  struct Entry {
    std::string user_name;
    std::string blob;
  };

  Result<std::optional<std::string>> read(std::string_view target) override;
  Result<void> write(std::string_view target, std::string_view user_name,
                     std::string_view blob) override;
  Result<void> remove(std::string_view target) override;

  // Failure switches: while set, the operation fails and changes nothing.
  void fail_reads(bool fail);
  void fail_writes(bool fail);
  void fail_removes(bool fail);
  // While holding, every call waits (on the caller's thread) until the hold is let go, then
  // does its work. Let go before the store goes.
  void hold(bool holding);
  // Calls waiting in a hold now.
  int held_calls() const;

  std::map<std::string, Entry> entries() const;
  int write_count() const;

 private:
  // Waits while the store holds its calls; with the lock held.
  void wait_while_held(std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool holding_ = false;
  int held_ = 0;
  std::map<std::string, Entry, std::less<>> entries_;
  bool fail_reads_ = false;
  bool fail_writes_ = false;
  bool fail_removes_ = false;
  int writes_ = 0;
};

// `store` for a lane that must not own it: the test keeps it beyond the lane's calls (a memory
// store waits for a call it holds when it goes).
inline std::shared_ptr<CredentialStore> borrowed_store(CredentialStore& store) {
  return std::shared_ptr<CredentialStore>(std::shared_ptr<void>(), &store);
}

}  // namespace platform
