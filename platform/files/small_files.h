// Small files that the program keeps or consults (settings, saved names, desktop entries), read
// whole under a size cap and replaced whole. What sits at a name is never trusted: a reader gets
// only the bytes of a regular file (reached directly or through links), at most one more than its
// cap, and never waits on a pipe or a device; a writer never writes through a link or a file
// planted at the temporary name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform {

// The cap of a file whose format sets none. Such files (a desktop entry, user-dirs.dirs, the update
// settings) hold well under a kilobyte, and they are read on the main thread: at this cap, reading
// and scanning one costs it about a millisecond.
inline constexpr std::size_t kSmallFileLimitBytes = 64 * 1024;

enum class ReadOutcome {
  Read,      // `bytes` holds the whole file
  Missing,   // nothing at the name
  NotAFile,  // a folder, a pipe, a device or a socket at the name (or at the end of its links),
             // a loop of links, or a file where a folder of the path belongs
  TooLarge,  // more bytes than the cap
  Failed,    // any other failure; `system_text` says which
};

struct FileRead {
  ReadOutcome outcome = ReadOutcome::Failed;
  std::string bytes;
  std::string system_text;  // the operating system's own words, for `Failed`
};

// Opens without waiting (a pipe with no writer, a device) and without handing the descriptor to
// child processes, follows links as any reader of the file would (settings are often linked into
// place from a folder of the user's), refuses anything but a regular file, and reads at most
// `limit_bytes` + 1 bytes.
FileRead read_small_file(const std::string& path, std::size_t limit_bytes);

// Replaces `path` whole with `bytes`. The bytes go to a file created fresh under `temporary_name`
// in the same folder (whatever stood at that name before, a link included, is removed first and
// never written through), are flushed to the disk, and the file is renamed over `path`; the folder
// is flushed last so that the new name survives a crash. Until the rename, `path` keeps its old
// content. When the writing or the rename fails, the temporary file stays beside `path` (the next
// replace removes it first). The error is the operating system's own text.
Result<void> replace_file(const std::string& path, std::string_view temporary_name,
                          std::string_view bytes);

}  // namespace platform
