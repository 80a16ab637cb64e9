// Removal of stale update downloads, once per process, from the workspace window only. Every
// download whose version is at or above the running version stays, and so does every download of
// the newest version below it; older ones go. Only what is recognised exactly is deleted: a folder
// named "Teamloft-{version}-updater-{suffix}" that belongs to the user and holds the installer
// "Teamloft-{version}-installer.exe" and at most its ".sig" file, reached through real folders
// only and held open while it is examined and emptied. A folder whose files another process has
// open, an installer still running from it among them, stays; an entry that vanishes while the
// temporary folder is read is passed over.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/files/directory_handle.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"

namespace teamloft {

struct VersionTriple {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  auto operator<=>(const VersionTriple&) const = default;
};

// Exactly three dot-separated runs of ASCII digits, each within 64 bits; leading zeros allowed,
// nothing else (a pre-release or build part makes the text invalid).
std::optional<VersionTriple> parse_version(std::string_view text);

struct DownloadFolderName {
  std::string version_text;
  VersionTriple version;
};
std::optional<DownloadFolderName> parse_download_folder_name(std::string_view name);

// The names of the download's files (installer, and signature file when present), or an error
// when the folder holds anything else, a link or a sub-folder, or lacks the installer.
platform::Result<std::vector<std::string>> check_updater_download(
    const platform::DirectoryHandle& folder, std::string_view version_text);

struct CleanupSummary {
  std::uint64_t folders_removed = 0;
  std::uint64_t bytes_removed = 0;
};

// Cleans `temp_folder` (an absolute path) for a process running `running`.
platform::Result<CleanupSummary> cleanup_updater_downloads_blocking(const std::string& temp_folder,
                                                                    VersionTriple running);

// The page command: always null. Waits until the clean-up has ended.
platform::Task<platform::Result<platform::Json>> cleanup_update_downloads(platform::App& app,
                                                                          platform::Window caller);

// Whether this process has started its one clean-up.
bool download_cleanup_started();

}  // namespace teamloft
