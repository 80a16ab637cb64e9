/*
 * Keeps credentials in a map behind one mutex and can make calls wait or fail on demand. A read,
 * write or remove takes the lock, passes the hold, checks its failure switch and only then touches
 * the map, so a switch flipped during a hold decides the outcome of calls already waiting.
 */
#include "platform/system/fake/memory_credential_store.h"

namespace platform {

Result<std::optional<std::string>> MemoryCredentialStore::read(std::string_view target) {
  std::unique_lock lock(mutex_);
  wait_while_held(lock);
  if (fail_reads_) return error("memory store: read refused");
  auto found = entries_.find(target);
  if (found == entries_.end()) return std::optional<std::string>();
  return std::optional<std::string>(found->second.blob);
}

Result<void> MemoryCredentialStore::write(std::string_view target, std::string_view user_name,
                                          std::string_view blob) {
  std::unique_lock lock(mutex_);
  wait_while_held(lock);
  if (fail_writes_) return error("memory store: write refused");
  ++writes_;
  entries_.insert_or_assign(std::string(target), Entry{std::string(user_name), std::string(blob)});
  return success();
}

Result<void> MemoryCredentialStore::remove(std::string_view target) {
  std::unique_lock lock(mutex_);
  wait_while_held(lock);
  if (fail_removes_) return error("memory store: delete refused");
  auto found = entries_.find(target);
  if (found != entries_.end()) entries_.erase(found);
  return success();
}

MemoryCredentialStore::~MemoryCredentialStore() {
  std::unique_lock lock(mutex_);
  holding_ = false;
  released_.notify_all();
  // Waiting gives up the lock, which the held calls need to wake and leave; the last one brings
  // the count to 0.
  released_.wait(lock, [this] { return held_ == 0; });
}

void MemoryCredentialStore::wait_while_held(std::unique_lock<std::mutex>& lock) {
  ++held_;
  released_.wait(lock, [this] { return !holding_; });
  --held_;
  // Wakes a destructor waiting on the count. It cannot go on before this call has done its map
  // work, because the caller keeps the lock until it returns.
  released_.notify_all();
}

void MemoryCredentialStore::hold(bool holding) {
  {
    std::lock_guard lock(mutex_);
    holding_ = holding;
  }
  released_.notify_all();
}

int MemoryCredentialStore::held_calls() const {
  std::lock_guard lock(mutex_);
  // Released calls stay counted until they wake, so the flag is checked too: two waiting calls
  // give 2 during a hold and 0 right after `hold(false)`.
  return holding_ ? held_ : 0;
}

void MemoryCredentialStore::fail_reads(bool fail) {
  std::lock_guard lock(mutex_);
  fail_reads_ = fail;
}
void MemoryCredentialStore::fail_writes(bool fail) {
  std::lock_guard lock(mutex_);
  fail_writes_ = fail;
}
void MemoryCredentialStore::fail_removes(bool fail) {
  std::lock_guard lock(mutex_);
  fail_removes_ = fail;
}

std::map<std::string, MemoryCredentialStore::Entry> MemoryCredentialStore::entries() const {
  std::lock_guard lock(mutex_);
  return {entries_.begin(), entries_.end()};
}

int MemoryCredentialStore::write_count() const {
  std::lock_guard lock(mutex_);
  return writes_;
}

}  // namespace platform
