#include "platform/files/directory_handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// Opens one component below `parent`, telling a link apart from anything else that is no folder.
Result<int> open_folder_at(int parent, const std::string& name) {
  const int descriptor = ::openat(parent, name.c_str(), kFolderFlags);
  if (descriptor >= 0) return descriptor;
  const int failure = errno;
  struct stat info {};
  if (::fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(info.st_mode)) return error("Linked paths are excluded");
    if (!S_ISDIR(info.st_mode)) return error("Expected a directory");
  }
  return error(std::strerror(failure));
}

EntryKind kind_of(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::File;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  if (S_ISLNK(mode)) return EntryKind::Link;
  return EntryKind::Other;
}

}  // namespace

Result<DirectoryHandle> DirectoryHandle::open_path(const std::string& path) {
  if (path.empty() || path.front() != '/') return error("Expected an absolute directory");
  DirectoryHandle current(::open("/", kFolderFlags));
  if (current.descriptor_ < 0) return error(std::strerror(errno));
  std::string_view rest(path);
  while (!rest.empty()) {
    const auto slash = rest.find('/');
    const std::string component(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (component.empty()) continue;
    if (component == "." || component == "..") return error("Expected an absolute directory");
    auto next = open_folder_at(current.descriptor_, component);
    if (!next) return next.error();
    current = DirectoryHandle(*next);
  }
  return current;
}

Result<DirectoryHandle> DirectoryHandle::open_child(std::string_view name) const {
  if (!is_plain_name(name)) return error("Expected a directory");
  auto child = open_folder_at(descriptor_, std::string(name));
  if (!child) return child.error();
  return DirectoryHandle(*child);
}

Result<std::vector<DirectoryEntry>> DirectoryHandle::list() const {
  // The listing reads through its own descriptor, so this handle keeps its own.
  const int copy = ::openat(descriptor_, ".", kFolderFlags);
  if (copy < 0) return error(std::strerror(errno));
  DIR* listing = ::fdopendir(copy);
  if (!listing) {
    ::close(copy);
    return error(std::strerror(errno));
  }
  std::vector<DirectoryEntry> entries;
  Result<std::vector<DirectoryEntry>> outcome = error("unfinished");
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (!entry) {
      outcome = errno == 0 ? Result<std::vector<DirectoryEntry>>(std::move(entries))
                           : error(std::strerror(errno));
      break;
    }
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (::fstatat(descriptor_, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
      entries.push_back({std::string(name), EntryKind::Unreadable, 0});
      continue;
    }
    entries.push_back(
        {std::string(name), kind_of(info.st_mode), static_cast<std::uint64_t>(info.st_size)});
  }
  ::closedir(listing);
  return outcome;
}

bool DirectoryHandle::owned_by_user() const {
  struct stat info {};
  return ::fstat(descriptor_, &info) == 0 && info.st_uid == ::geteuid();
}

Result<HeldFile> DirectoryHandle::hold_file(std::string_view name) const {
  if (!is_plain_name(name)) return error("not a plain name");
  // Opening a running program for writing fails with ETXTBSY. O_NONBLOCK: a file under another
  // process's lease fails at once instead of waiting for that lease to break.
  const int descriptor = ::openat(descriptor_, std::string(name).c_str(),
                                  O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return error(std::strerror(errno));
  HeldFile held(descriptor, 0);
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) return error(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return error("Unexpected updater contents");
  held.size_ = static_cast<std::uint64_t>(info.st_size);
  // A write lease is refused while any other descriptor of the file is open, in this process or
  // another: an installer reading its own file, a script being interpreted. Should someone open
  // it while the lease is held, the kernel tells the holder with a signal, by default SIGIO, whose
  // default action would end this process; SIGURG is ignored by default and unused here.
  if (::fcntl(descriptor, F_SETSIG, SIGURG) != 0 || ::fcntl(descriptor, F_SETLEASE, F_WRLCK) != 0) {
    return error(std::strerror(errno));
  }
  return held;
}

HeldFile::HeldFile(HeldFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    size_ = other.size_;
  }
  return *this;
}

// Closing the last descriptor gives the lease up.
HeldFile::~HeldFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

Result<void> DirectoryHandle::remove_file(std::string_view name) const {
  if (!is_plain_name(name)) return error("not a plain name");
  if (::unlinkat(descriptor_, std::string(name).c_str(), 0) != 0) {
    return error(std::strerror(errno));
  }
  return success();
}

Result<void> DirectoryHandle::remove_empty_folder(std::string_view name) const {
  if (!is_plain_name(name)) return error("not a plain name");
  if (::unlinkat(descriptor_, std::string(name).c_str(), AT_REMOVEDIR) != 0) {
    return error(std::strerror(errno));
  }
  return success();
}

DirectoryHandle::DirectoryHandle(DirectoryHandle&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

DirectoryHandle& DirectoryHandle::operator=(DirectoryHandle&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

DirectoryHandle::~DirectoryHandle() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace platform
