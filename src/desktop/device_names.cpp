#include "src/desktop/device_names.h"

#include <filesystem>
#include <utility>

#include "platform/base/json.h"
#include "platform/base/uuid.h"
#include "platform/files/files.h"
#include "platform/files/small_files.h"
#include "platform/url/url.h"

namespace teamloft {
namespace {

using platform::Result;

enum class Access { ReadWrite, ReadOnly, None };

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

Access access_of(std::string_view label) {
  if (label == "main") return Access::ReadWrite;
  // Only the prefix decides: call and meeting windows read whatever their id.
  if (starts_with(label, "call-") || starts_with(label, "meeting-")) return Access::ReadOnly;
  return Access::None;
}

bool is_valid_service(const std::string& base) {
  if (base.size() > kServiceUrlLimit) return false;
  const auto url = platform::parse_url(base);
  return url && (url->scheme == "http" || url->scheme == "https");
}

// The file's content, if it has exactly the shape of saved names: an object of objects of texts.
std::optional<SavedDeviceNames> parse_saved_names(std::string_view text) {
  const auto value = platform::parse_json(text);
  if (!value || !value->is_object()) return std::nullopt;
  SavedDeviceNames saved;
  for (const auto& [service, names] : value->items()) {
    if (!names.is_object()) return std::nullopt;
    DeviceNames& entry = saved[service];
    for (const auto& [key, name] : names.items()) {
      if (!name.is_string()) return std::nullopt;
      entry[key] = name.get<std::string>();
    }
  }
  return saved;
}

// A missing file holds nothing yet; an oversized or misshapen one blocks reads and writes alike,
// so it is never overwritten. Whatever is not a regular file (a pipe, a device, a link, a folder)
// is refused as unreadable before anything is read from it.
Result<SavedDeviceNames> read_saved_names(const std::string& file) {
  auto read = platform::read_small_file(file, kDeviceNamesFileLimit);
  switch (read.outcome) {
    case platform::ReadOutcome::Missing:
      return SavedDeviceNames{};
    case platform::ReadOutcome::TooLarge:
      return platform::error(kDeviceNamesTooLarge);
    case platform::ReadOutcome::NotAFile:
      return platform::error(kDeviceNamesUnreadable);
    case platform::ReadOutcome::Failed:
      return platform::error(std::move(read.system_text));
    case platform::ReadOutcome::Read:
      break;
  }
  auto saved = parse_saved_names(read.bytes);
  if (!saved) return platform::error(kDeviceNamesUnreadable);
  return std::move(*saved);
}

bool are_valid_names(const DeviceNames& names) {
  if (names.size() > kDeviceEntriesLimit) return false;
  for (const auto& [key, name] : names) {
    if (key.size() > kDeviceTextLimit || name.size() > kDeviceTextLimit) return false;
  }
  return true;
}

Result<void> write_saved_names(const std::filesystem::path& folder,
                               const std::filesystem::path& file, const SavedDeviceNames& saved,
                               const DeviceNameWrites& writes) {
  if (auto made = platform::create_directories(folder.string()); !made) return made;
  const std::string text = platform::write_json(platform::Json(saved));
  if (text.size() > kDeviceNamesFileLimit) return platform::error(kDeviceNamesTooLarge);
  const std::string temporary = file.filename().replace_extension("tmp").string();
  return writes.replace_file(file.string(), temporary, text);
}

std::optional<DeviceNames> entry_of(const SavedDeviceNames& saved, const std::string& base) {
  const auto found = saved.find(base);
  if (found == saved.end()) return std::nullopt;
  return found->second;
}

}  // namespace

DeviceNameWrites system_device_name_writes() {
  return DeviceNameWrites{platform::replace_file};
}

platform::BreakableMutex<std::monostate>& device_names_lock() {
  static platform::BreakableMutex<std::monostate> lock;
  return lock;
}

platform::Task<Result<std::optional<DeviceNames>>> desktop_device_names(
    platform::App& app, platform::Window caller, std::string user_id,
    std::optional<DeviceNames> names, collaboration::CollaborationState& state) {
  // The job owns copies of the call's values; the App and the state live for the process.
  co_return co_await platform::run_blocking([&app, caller = std::move(caller),
                                             user_id = std::move(user_id), names = std::move(names),
                                             &state] {
    return desktop_device_names_with(app, caller, user_id, names, state,
                                     system_device_name_writes());
  });
}

Result<std::optional<DeviceNames>> desktop_device_names_with(
    platform::App& app, const platform::Window& caller, const std::string& user_id,
    const std::optional<DeviceNames>& names, collaboration::CollaborationState& state,
    const DeviceNameWrites& writes) {
  const Access access = access_of(caller.label());
  if (access == Access::None || (access == Access::ReadOnly && names)) {
    return platform::error(kOnlyWorkspaceChangesNames);
  }
  auto base = collaboration::device_settings_service_url(state);
  if (!base) return base.error();
  // The id names the file, in its one canonical form; nothing else of the session is compared.
  const auto account = platform::parse_uuid(user_id);
  if (!account) return platform::error(kInvalidAccount);
  if (!is_valid_service(*base)) return platform::error(kInvalidService);

  auto guard = device_names_lock().lock();
  if (guard.broken()) return platform::error(kDeviceSettingsBusy);
  const auto data = app.app_local_data_dir();
  if (!data) return data.error();
  const auto folder = std::filesystem::path(*data) / kDeviceNamesFolder;
  const auto file = folder / (account->hyphenated() + ".json");

  auto saved = read_saved_names(file.string());
  if (!saved) return saved.error();
  if (!names) return entry_of(*saved, *base);

  if (!are_valid_names(*names)) return platform::error(kInvalidDeviceNames);
  (*saved)[*base] = *names;
  if (saved->size() > kServicesPerAccountLimit) {
    return platform::error(kTooManyServices);
  }
  if (auto written = write_saved_names(folder, file, *saved, writes); !written) {
    return written.error();
  }
  return entry_of(*saved, *base);
}

}  // namespace teamloft
