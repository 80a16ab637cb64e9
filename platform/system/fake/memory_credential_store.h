// A credential store in memory, for tests: it can be told to fail each operation so that the
// program's error sentences can be checked.
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/system/credential_store.h"

namespace platform {

class MemoryCredentialStore final : public CredentialStore {
 public:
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

  std::map<std::string, Entry> entries() const;
  int write_count() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
  bool fail_reads_ = false;
  bool fail_writes_ = false;
  bool fail_removes_ = false;
  int writes_ = 0;
};

}  // namespace platform
