#include "platform/files/small_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/files/linux/descriptor.h"

namespace platform {
namespace {

using files::Descriptor;
using files::last_system_error;

// Another process may plant a name again between its removal and the exclusive create.
constexpr int kCreateAttempts = 4;

FileRead outcome(ReadOutcome kind) {
  return FileRead{kind, {}, {}};
}

FileRead failure_of(int failure) {
  switch (failure) {
    case ENOENT:
      return outcome(ReadOutcome::Missing);
    case ELOOP:    // a loop of links
    case ENOTDIR:  // a file where a folder of the path belongs
    case ENXIO:    // a socket
      return outcome(ReadOutcome::NotAFile);
    default:
      return FileRead{ReadOutcome::Failed, {}, std::strerror(failure)};
  }
}

bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// Removes whatever stands at `name` (a link itself, never what it points to) and creates the file
// anew, readable and writable by this user only.
Result<int> create_fresh(int folder, const std::string& name) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) return last_system_error();
    const int file =
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file >= 0) return file;
    if (errno != EEXIST) return last_system_error();
  }
  return error(std::strerror(EEXIST));
}

}  // namespace

FileRead read_small_file(const std::string& path, std::size_t limit_bytes) {
  // O_NONBLOCK makes opening a pipe without a writer return at once; the type check below then
  // refuses it (or a device a link leads to) before any read could wait.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return failure_of(errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return failure_of(errno);
  if (!S_ISREG(info.st_mode)) return outcome(ReadOutcome::NotAFile);
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size > limit_bytes) return outcome(ReadOutcome::TooLarge);

  // The file may grow while it is read, and files of the kernel report no size at all: the loop
  // stops by itself one byte past the cap.
  FileRead read{ReadOutcome::Read, {}, {}};
  read.bytes.reserve(static_cast<std::size_t>(size) + 1);
  char buffer[64 * 1024];
  for (;;) {
    const std::size_t room = limit_bytes + 1 - read.bytes.size();
    const ssize_t count = ::read(file.get(), buffer, std::min(sizeof buffer, room));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return failure_of(errno);
    if (count == 0) return read;
    read.bytes.append(buffer, static_cast<std::size_t>(count));
    if (read.bytes.size() > limit_bytes) return outcome(ReadOutcome::TooLarge);
  }
}

Result<void> replace_file(const std::string& path, std::string_view temporary_name,
                          std::string_view bytes) {
  const std::filesystem::path target(path);
  const std::string name = target.filename().string();
  if (!is_plain_name(temporary_name) || !is_plain_name(name) || name == temporary_name) {
    return error(std::strerror(EINVAL));
  }
  const std::string parent = target.parent_path().string();
  // Every step names its file relative to this one folder, so all of them act in the same place
  // even when a folder on the path is renamed meanwhile.
  Descriptor folder(
      ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) return last_system_error();

  const std::string temporary(temporary_name);
  auto created = create_fresh(folder.get(), temporary);
  if (!created) return created.error();
  Descriptor file(*created);
  if (auto written = files::write_all_synced(file, bytes); !written) return written;
  if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
    return last_system_error();
  }
  // The rename is done; a folder that cannot be flushed costs durability, not correctness.
  ::fsync(folder.get());
  return success();
}

}  // namespace platform
