/*
 * Clears old update downloads out of the temporary folder in two passes: a scan collects the
 * folders whose name, owner and contents match exactly, then a second loop removes those older
 * than the running version, except the newest version among them. The page command claims the
 * process's single run through an atomic flag and hands the file work to run_blocking. The same
 * contents check runs in the scan and again before and after the files are held, so a change seen
 * at any of these points keeps the folder.
 */
#include "src/lib/download_cleanup.h"

#include <algorithm>
#include <atomic>
#include <charconv>

#include "config/app_identity.h"
#include "platform/base/utf8.h"
#include "platform/files/files.h"

namespace teamloft {
namespace {

constexpr std::string_view kNamePrefix = "Teamloft-";
constexpr std::string_view kNameMarker = "-updater-";

// Set by the first call that gets past the checks in cleanup_update_downloads and not cleared
// here, so a run that fails is not repeated in this process.
std::atomic<bool> cleanup_started{false};

bool is_ascii_alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::optional<std::uint64_t> parse_digits(std::string_view text) {
  // An empty field, as in "1..3", is refused here; all_of alone would accept it.
  if (text.empty()) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  // from_chars reports a number above 18446744073709551615 as out of range instead of wrapping, so
  // an oversized field makes the version invalid.
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string installer_name(std::string_view version_text) {
  return std::string(kNamePrefix) + std::string(version_text) + "-installer.exe";
}

struct Candidate {
  std::string name;
  VersionTriple version;
  std::string version_text;
};

// Empties and removes one download folder while holding it open; on any failure the folder stays
// (files already deleted stay deleted).
platform::Result<std::uint64_t> remove_download(const platform::DirectoryHandle& temp,
                                                const Candidate& candidate) {
  auto folder = temp.open_child(candidate.name);
  if (!folder) return folder.error();
  if (!folder->owned_by_user()) return platform::error("Unexpected updater contents");
  // Examined again through the held handle: what was seen in the scan may have changed.
  auto files = check_updater_download(*folder, candidate.version_text);
  if (!files) return files.error();
  // Each file held: one that another process has open, an installer still running from it
  // among them, keeps its folder.
  std::vector<platform::HeldFile> held;
  // Summed from the held files, but returned only once the folder itself is gone: a removal that
  // fails halfway adds nothing to the summary.
  std::uint64_t bytes = 0;
  for (const auto& name : *files) {
    auto file = folder->hold_file(name);
    if (!file) return file.error();
    bytes += file->size();
    held.push_back(std::move(*file));
  }
  // Nothing may have come in while the files were being taken.
  if (auto again = check_updater_download(*folder, candidate.version_text); !again) {
    return again.error();
  }
  for (const auto& name : *files) {
    if (auto removed = folder->remove_file(name); !removed) return removed.error();
  }
  // The files are let go before the folder is removed, because on Windows a deleted file can keep
  // its place in the folder until its last handle closes.
  held.clear();
  if (auto removed = temp.remove_empty_folder(candidate.name); !removed) return removed.error();
  return bytes;
}

}  // namespace

std::optional<VersionTriple> parse_version(std::string_view text) {
  VersionTriple version;
  std::uint64_t* fields[] = {&version.major, &version.minor, &version.patch};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto dot = text.find('.');
    if ((i == 2) != (dot == std::string_view::npos)) return std::nullopt;
    const auto number = parse_digits(text.substr(0, dot));
    if (!number) return std::nullopt;
    *fields[i] = *number;
    if (i < 2) text = text.substr(dot + 1);
  }
  return version;
}

std::optional<DownloadFolderName> parse_download_folder_name(std::string_view name) {
  if (!platform::is_valid_utf8(name) || !name.starts_with(kNamePrefix)) return std::nullopt;
  const auto rest = name.substr(kNamePrefix.size());
  // For "Teamloft-1.4.0-updater-Ab3" the rest is "1.4.0-updater-Ab3" and the marker is found at 5,
  // leaving version "1.4.0" and suffix "Ab3". A second marker would fall into the suffix, whose
  // hyphens fail the letter and digit test.
  const auto marker = rest.find(kNameMarker);
  if (marker == std::string_view::npos) return std::nullopt;
  const auto suffix = rest.substr(marker + kNameMarker.size());
  if (suffix.empty() || !std::all_of(suffix.begin(), suffix.end(), is_ascii_alnum)) {
    return std::nullopt;
  }
  const auto version_text = rest.substr(0, marker);
  const auto version = parse_version(version_text);
  if (!version) return std::nullopt;
  // The text is kept beside the numbers because the file names must repeat it exactly: "01.4.0"
  // compares equal to 1.4.0 but names a different installer.
  return DownloadFolderName{std::string(version_text), *version};
}

platform::Result<std::vector<std::string>> check_updater_download(
    const platform::DirectoryHandle& folder, std::string_view version_text) {
  const std::string installer = installer_name(version_text);
  const std::string signature = installer + ".sig";
  auto entries = folder.list();
  if (!entries) return entries.error();
  std::vector<std::string> files;
  for (const auto& entry : *entries) {
    if (entry.name != installer && entry.name != signature) {
      return platform::error("Unexpected updater contents");
    }
    if (entry.kind == platform::EntryKind::Link)
      return platform::error("Linked paths are excluded");
    if (entry.kind != platform::EntryKind::File) {
      return platform::error("Unexpected updater contents");
    }
    files.push_back(entry.name);
  }
  // An empty folder, or one with only the signature, ends here and so stays in place.
  if (std::find(files.begin(), files.end(), installer) == files.end()) {
    return platform::error("Missing updater installer");
  }
  return files;
}

platform::Result<CleanupSummary> cleanup_updater_downloads_blocking(const std::string& temp_folder,
                                                                    VersionTriple running) {
  auto temp = platform::DirectoryHandle::open_path(temp_folder);
  if (!temp) return temp.error();
  auto entries = temp->list();
  if (!entries) return entries.error();

  std::vector<Candidate> candidates;
  for (const auto& entry : *entries) {
    if (entry.kind != platform::EntryKind::Folder) continue;
    auto name = parse_download_folder_name(entry.name);
    if (!name) continue;
    auto folder = temp->open_child(entry.name);
    // A folder that cannot be opened or fails a check is skipped without ending the scan; only
    // failing to open or list the temporary folder itself is an error.
    if (!folder || !folder->owned_by_user()) continue;
    if (!check_updater_download(*folder, name->version_text)) continue;
    candidates.push_back({entry.name, name->version, std::move(name->version_text)});
  }

  // The newest version below the running one stays, in every folder that holds it.
  std::optional<VersionTriple> keep;
  for (const auto& candidate : candidates) {
    if (candidate.version < running && (!keep || candidate.version > *keep)) {
      keep = candidate.version;
    }
  }
  CleanupSummary summary;
  for (const auto& candidate : candidates) {
    // With 2.0.0 running and downloads of 1.8.0, 1.9.0 and 2.1.0, keep is 1.9.0 and only 1.8.0 is
    // removed. Since keep comes from the candidates alone, a folder that failed the checks cannot
    // take the place of a complete one.
    if (candidate.version >= running || (keep && candidate.version == *keep)) continue;
    if (auto bytes = remove_download(*temp, candidate)) {
      summary.folders_removed += 1;
      summary.bytes_removed += *bytes;
    }
  }
  return summary;
}

bool download_cleanup_started() {
  return cleanup_started.load();
}

platform::Task<platform::Result<platform::Json>> cleanup_update_downloads(platform::App& app,
                                                                          platform::Window caller) {
  const platform::Json nothing(nullptr);
  if (caller.label() != "main" || config::is_test_instance()) co_return nothing;
  // A build that is not plain major.minor.patch (a beta) leaves every download alone.
  const auto running = parse_version(app.context().version);
  // Tested last, so that a call from another window or an unparsable version does not use up the
  // single run. exchange lets exactly one caller through; a later one gets null at once, even
  // while the first is still cleaning.
  if (!running || cleanup_started.exchange(true)) co_return nothing;
  const VersionTriple version = *running;
  co_await platform::run_blocking([version] {
    // The outcome is nobody's business: the clean-up is invisible to the user, and even a
    // failure of the job itself must not keep the page's call from being answered.
    try {
      (void)cleanup_updater_downloads_blocking(platform::system_temp_folder(), version);
    } catch (...) {
    }
  });
  co_return nothing;
}

}  // namespace teamloft
