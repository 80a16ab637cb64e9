/*
 * Creates folders and files and turns system failures into error results. Creation is tried first
 * and inspection follows: an existing name is refused for a new file, but accepted for a private
 * folder if its owner and mode pass. No state is kept between calls.
 */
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

#include "platform/files/linux/descriptor.h"

namespace platform {
namespace {

using files::Descriptor;

Error system_error(std::string_view what) {
  return error(std::string(what) + ": " + std::strerror(errno));
}

bool is_private(const struct stat& info) {
  // Group and others must lack write permission: 0755 passes, 0775 fails.
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 022) == 0;
}

}  // namespace

Result<std::string> make_unique_folder(const std::string& parent, const std::string& prefix) {
  std::string pattern = parent + "/" + prefix + "XXXXXX";
  // mkdtemp replaces the six X's in place, so `pattern` then holds the finished path.
  if (!::mkdtemp(pattern.data())) return system_error("mkdtemp");
  return pattern;
}

Result<void> write_new_file(const std::string& path, std::string_view bytes, FileMode mode) {
  const mode_t permissions = mode == FileMode::PrivateExecutable ? 0700 : 0600;
  // O_EXCL fails on any existing name, even a dangling link, so nothing is overwritten.
  Descriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions));
  if (file.get() < 0) return system_error("open");
  return files::write_all_synced(file, bytes);
}

Result<void> create_directories(const std::string& path) {
  std::error_code failure;
  std::filesystem::create_directories(path, failure);
  if (failure) return error(failure.message());
  if (!std::filesystem::is_directory(path, failure)) return error(std::strerror(ENOTDIR));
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
  // lstat looks at a link itself, so a link to a private folder gives false.
  return ::lstat(path.c_str(), &info) == 0 && is_private(info);
}

std::string system_temp_folder() {
  const char* value = std::getenv("TMPDIR");
  // An unset, empty or relative value falls back to /tmp.
  if (value && value[0] == '/') return value;
  return "/tmp";
}

std::uint64_t current_process_id() {
  return static_cast<std::uint64_t>(::getpid());
}

}  // namespace platform
