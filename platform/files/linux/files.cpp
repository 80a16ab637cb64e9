#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace platform {
namespace {

Error system_error(std::string_view what) {
  return error(std::string(what) + ": " + std::strerror(errno));
}

// Closes the descriptor when the scope ends, whatever the road out.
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

std::string parent_folder(const std::string& path) {
  auto parent = std::filesystem::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Writes every byte, flushes them to the disk and closes: a write error can surface at any step.
Result<void> write_all_synced(Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return system_error("write");
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  if (::fsync(file.get()) != 0) return system_error("fsync");
  if (!file.close()) return system_error("close");
  return success();
}

bool is_private(const struct stat& info) {
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}

}  // namespace

Result<std::string> read_whole_file(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) return system_error("open");
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return system_error("read");
    if (count == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

Result<void> write_file_synced(const std::string& path, std::string_view bytes) {
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (file.get() < 0) return system_error("open");
  return write_all_synced(file, bytes);
}

Result<std::string> make_unique_folder(const std::string& parent, const std::string& prefix) {
  std::string pattern = parent + "/" + prefix + "XXXXXX";
  if (!::mkdtemp(pattern.data())) return system_error("mkdtemp");
  return pattern;
}

Result<void> write_new_file(const std::string& path, std::string_view bytes, FileMode mode) {
  const mode_t permissions = mode == FileMode::PrivateExecutable ? 0700 : 0600;
  Descriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions));
  if (file.get() < 0) return system_error("open");
  return write_all_synced(file, bytes);
}

Result<void> rename_replacing(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return system_error("rename");
  // The rename is done; a folder that cannot be flushed costs durability, not correctness.
  Descriptor folder(::open(parent_folder(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  return success();
}

Result<void> create_directories(const std::string& path) {
  std::error_code failure;
  std::filesystem::create_directories(path, failure);
  if (failure) return error("create_directories: " + failure.message());
  if (!std::filesystem::is_directory(path, failure)) return error("not a folder: " + path);
  return success();
}

Result<void> make_private_directory(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) == 0) return success();
  if (errno != EEXIST) return system_error("mkdir");
  if (!is_private_directory(path)) return error("not a private folder: " + path);
  return success();
}

bool is_private_directory(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && is_private(info);
}

std::string system_temp_folder() {
  const char* value = std::getenv("TMPDIR");
  if (value && value[0] == '/') return value;
  return "/tmp";
}

std::uint64_t current_process_id() {
  return static_cast<std::uint64_t>(::getpid());
}

}  // namespace platform
