// Folders held open while they are examined and changed. A folder is reached from the root one
// component at a time, never through a symbolic link, and every later step names entries relative
// to a held folder, so a link or a renamed folder on the way can never redirect a deletion
// outside the folder that was examined.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace platform {

// `Unreadable`: listed, but gone or out of reach when looked at.
enum class EntryKind { File, Folder, Link, Other, Unreadable };

struct DirectoryEntry {
  std::string name;
  EntryKind kind = EntryKind::Other;  // the entry itself, a link never followed
  std::uint64_t size = 0;             // bytes, for files
};

// A file held open for reading and writing while it is removed, with a write lease: held only
// when no other process has it open in any way, and not a program that is running.
class HeldFile {
 public:
  HeldFile(HeldFile&&) noexcept;
  HeldFile& operator=(HeldFile&&) noexcept;
  ~HeldFile();
  std::uint64_t size() const { return size_; }

 private:
  friend class DirectoryHandle;
  HeldFile(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}
  int descriptor_ = -1;
  std::uint64_t size_ = 0;
};

class DirectoryHandle {
 public:
  // An absolute path without "." or ".." components, each of its folders a real folder (not a
  // link). Errors: "Expected an absolute directory", "Linked paths are excluded", "Expected a
  // directory", or the system's text.
  static Result<DirectoryHandle> open_path(const std::string& path);

  // A real folder directly inside this one.
  Result<DirectoryHandle> open_child(std::string_view name) const;

  // Every entry but "." and "..", in the order the system lists them. An entry that cannot be
  // looked at (it vanished after the listing named it, say) is listed as `Unreadable`.
  Result<std::vector<DirectoryEntry>> list() const;

  // The folder belongs to the user this process runs as.
  bool owned_by_user() const;

  // Holds a plain file named directly inside this folder (never through a link). Fails with the
  // system's text when another process has it open or runs it, or when that cannot be told.
  Result<HeldFile> hold_file(std::string_view name) const;

  // Removes a file (never a folder) named directly inside this folder.
  Result<void> remove_file(std::string_view name) const;
  // Removes an empty folder named directly inside this folder.
  Result<void> remove_empty_folder(std::string_view name) const;

  DirectoryHandle(DirectoryHandle&&) noexcept;
  DirectoryHandle& operator=(DirectoryHandle&&) noexcept;
  ~DirectoryHandle();

 private:
  explicit DirectoryHandle(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

}  // namespace platform
