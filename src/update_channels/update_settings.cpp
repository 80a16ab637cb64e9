/*
 * Resolves where the settings file lives, reads and replaces it, and works out which channel is in
 * force. The two commands at the end tie this together: each refuses callers other than `main`,
 * resolves the location, takes the process-wide lock and only then touches the file.
 * get_update_channel reads, decides and may write back, while set_update_channel only writes. The
 * read and save functions take no lock themselves, so their caller must hold it.
 */
#include "src/update_channels/update_settings.h"

#include <cstdlib>
#include <filesystem>

#include "config/app_identity.h"
#include "platform/files/files.h"
#include "platform/files/small_files.h"

namespace teamloft::updates {
namespace {

constexpr std::string_view kBetaPrefix = "beta-";
constexpr std::size_t kBetaDigits = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool is_lower_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

std::string folder_of(const std::string& file) {
  return std::filesystem::path(file).parent_path().string();
}

// A member of an object, when it is a string.
std::optional<std::string> string_member(const platform::Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

// The length decides which form is possible: 6 bytes can only be "stable", and 21 (5 for the
// prefix, 16 digits) can only be a beta id. "beta-0123456789ABCDEF" has the right length but fails
// on its capital "A".
bool is_valid_channel_id(std::string_view text) {
  if (text.size() == kStableChannel.size()) return text == kStableChannel;
  if (text.size() != kBetaPrefix.size() + kBetaDigits || !text.starts_with(kBetaPrefix)) {
    return false;
  }
  for (const char c : text.substr(kBetaPrefix.size())) {
    if (!is_lower_hex(c)) return false;
  }
  return true;
}

platform::Result<SettingsLocation> update_settings_path(const platform::App& app) {
  if (config::is_test_instance()) {
    // Taken unchanged, even when empty: the bare file name then resolves against the current
    // folder.
    if (const char* folder = std::getenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR")) {
      return SettingsLocation{(std::filesystem::path(folder) / kSettingsFileName).string(), false};
    }
    // The process id keeps test instances apart: process 4120 gets
    // "teamloft-update-channel-test-4120". The `true` below makes reading and saving treat this
    // folder as private.
    const auto own =
        std::filesystem::path(platform::system_temp_folder()) /
        (std::string(kTestFolderPrefix) + std::to_string(platform::current_process_id()));
    return SettingsLocation{(own / kSettingsFileName).string(), true};
  }
  auto folder = app.app_config_dir();
  if (!folder) return platform::error(kCouldNotRead);
  return SettingsLocation{(std::filesystem::path(*folder) / kSettingsFileName).string(), false};
}

platform::Json read_update_settings(const SettingsLocation& location) {
  // The folder is judged before the file in it is opened; a refusal reads as no settings, which
  // effective_channel turns into "stable".
  if (location.private_folder && !platform::is_private_directory(folder_of(location.file))) {
    return nullptr;
  }
  // Anything but a regular file within the cap, directly or through links (a pipe, a device, a
  // folder), reads as no settings, without waiting on it or reading it whole.
  const auto file = platform::read_small_file(location.file, kSettingsLimitBytes);
  if (file.outcome != platform::ReadOutcome::Read) return nullptr;
  // The JSON reader would skip a byte-order mark; the file format has none.
  if (file.bytes.starts_with(kByteOrderMark)) return nullptr;
  auto value = platform::parse_json(file.bytes);
  return value ? std::move(*value) : platform::Json(nullptr);
}

std::string effective_channel(const platform::Json& value, std::string_view running_version) {
  std::optional<std::string> candidate;
  if (value.is_string()) {
    candidate = value.get<std::string>();
  } else if (value.is_object()) {
    const auto version = string_member(value, "version");
    // The texts must be equal, not merely equivalent. With "version" "2.1.0" and "previous"
    // "stable", a program running "2.1.0" gets "channel", and one running "2.0.0" gets "stable".
    // An object without a version text also counts as not completed.
    const bool completed = version && *version == running_version;
    candidate = string_member(value, completed ? "channel" : "previous");
  }
  // A missing member, a malformed id and a value that is neither text nor object all end at
  // "stable".
  if (candidate && is_valid_channel_id(*candidate)) return std::move(*candidate);
  return std::string(kStableChannel);
}

platform::Result<void> save_update_settings(const SettingsLocation& location,
                                            const platform::Json& value) {
  const auto failed = [] { return platform::error(kCouldNotSave); };
  // Settings that could not be read back would silently turn into "stable".
  const std::string text = platform::write_json(value);
  // Checked before any folder is made, so a refused value leaves the disk as it was.
  if (text.size() > kSettingsLimitBytes) return failed();
  const std::string folder = folder_of(location.file);
  if (location.private_folder) {
    if (!platform::make_private_directory(folder)) return failed();
  } else if (!folder.empty() && !platform::create_directories(folder)) {
    return failed();
  }
  // replace_extension supplies the dot itself, so ".json" becomes ".json.tmp". Only the file name
  // is passed on, without its folder.
  const std::string temporary =
      std::filesystem::path(location.file).filename().replace_extension("json.tmp").string();
  if (!platform::replace_file(location.file, temporary, text)) return failed();
  return platform::success();
}

platform::BreakableMutex<std::monostate>& update_settings_lock() {
  static platform::BreakableMutex<std::monostate> lock;
  return lock;
}

std::string running_version(const platform::App& app) {
  return app.context().version;
}

platform::Result<std::string> get_update_channel(platform::App& app,
                                                 const platform::Window& caller) {
  if (caller.label() != "main") return platform::error(kMainWindowOnly);
  auto location = update_settings_path(app);
  if (!location) return location.error();
  // Held until the return, so set_update_channel cannot save a new choice between the read and the
  // write below and have it overwritten.
  auto guard = update_settings_lock().lock();
  if (guard.broken()) return platform::error(kCouldNotRead);
  const auto value = read_update_settings(*location);
  auto channel = effective_channel(value, running_version(app));
  // A pending switch is settled on reading: what is in force now becomes the plain choice.
  if (value.is_object()) {
    // This also ends a switch whose version is not running yet: its "previous" channel is written
    // as the plain choice. A failed save fails the whole call, although the channel is already
    // known.
    if (auto saved = save_update_settings(*location, platform::Json(channel)); !saved) {
      return saved.error();
    }
  }
  return channel;
}

platform::Result<platform::Json> set_update_channel(platform::App& app,
                                                    const platform::Window& caller,
                                                    std::string channel,
                                                    std::optional<std::string> version,
                                                    std::optional<std::string> previous) {
  if (caller.label() != "main") return platform::error(kMainWindowOnly);
  if (!is_valid_channel_id(channel)) return platform::error(kChoosePublished);
  platform::Json value = channel;
  if (version) {
    value = platform::Json::object();
    value["channel"] = std::move(channel);
    // An unusable previous channel does not refuse the switch; "stable" takes its place.
    value["previous"] = previous && is_valid_channel_id(*previous) ? std::move(*previous)
                                                                   : std::string(kStableChannel);
    value["version"] = std::move(*version);
  }
  auto location = update_settings_path(app);
  if (!location) return location.error();
  // Nothing is read here, but the lock is still needed to keep this write out of
  // get_update_channel's read and write.
  auto guard = update_settings_lock().lock();
  if (guard.broken()) return platform::error(kCouldNotSave);
  if (auto saved = save_update_settings(*location, value); !saved) return saved.error();
  return platform::Json(nullptr);
}

}  // namespace teamloft::updates
