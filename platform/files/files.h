// Folders of the program's own files, private folders in the shared temporary folder, new files
// written once, and the process's own identity. Small files read and replaced whole are in
// small_files.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform {

// Creates `path` and any missing parents; an existing folder is fine. The error is the operating
// system's own text.
Result<void> create_directories(const std::string& path);

// A folder in a place that other users can write to (the shared temporary folder): created with
// access for this user only, or accepted when it exists as a real folder (not a link) that this
// user owns and nobody else can write to. Anything else is refused.
Result<void> make_private_directory(const std::string& path);
// The same test without creating anything.
bool is_private_directory(const std::string& path);

// A new folder `parent`/`prefix` followed by six random letters and digits, private to this user.
// Its full path.
Result<std::string> make_unique_folder(const std::string& parent, const std::string& prefix);

// Creates `path`, which must not exist yet (a link in its place is refused too), with all of
// `bytes`, flushed; executable by this user when asked.
enum class FileMode { Private, PrivateExecutable };
Result<void> write_new_file(const std::string& path, std::string_view bytes, FileMode mode);

// The user's temporary folder: TMPDIR when set to an absolute path, else /tmp.
std::string system_temp_folder();

std::uint64_t current_process_id();

}  // namespace platform
