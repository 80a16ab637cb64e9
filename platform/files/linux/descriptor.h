// What the Linux file back ends share: a descriptor closed on every road out of a scope, and the
// write that flushes a new file to the disk before it may be given its final name.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/base/result.h"

namespace platform::files {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the result: a write error can surface only here.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// The operating system's words for the failure in `errno`.
inline Error last_system_error() {
  return error(std::strerror(errno));
}

// Writes every byte, however many calls the kernel takes for them.
inline Result<void> write_all(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return last_system_error();
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return success();
}

// Writes every byte, flushes them to the disk and closes: a write error can surface at any step.
inline Result<void> write_all_synced(Descriptor& file, std::string_view bytes) {
  if (auto written = write_all(file, bytes); !written) return written;
  if (::fsync(file.get()) != 0) return last_system_error();
  if (!file.close()) return last_system_error();
  return success();
}

}  // namespace platform::files
