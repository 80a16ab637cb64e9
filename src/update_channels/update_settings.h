// The user's release channel, kept in "update-channel.json": either the plain form (a JSON string
// naming the channel) or a pending switch ({"channel", "previous", "version"}), which takes effect
// once the program runs the named version. Every read-modify-write of the file happens under one
// process-wide lock, and the file is only ever replaced whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/guard.h"
#include "platform/base/json.h"
#include "platform/base/result.h"
#include "platform/files/small_files.h"
#include "platform/webview/app.h"

namespace teamloft::updates {

inline constexpr std::string_view kStableChannel = "stable";
inline constexpr std::string_view kSettingsFileName = "update-channel.json";
inline constexpr std::string_view kTestFolderPrefix = "teamloft-update-channel-test-";
// A file larger than this reads as no settings, and a value that would make one is not saved.
inline constexpr std::size_t kSettingsLimitBytes = platform::kSmallFileLimitBytes;

inline constexpr std::string_view kMainWindowOnly =
    "Update settings are available in the main window.";
inline constexpr std::string_view kCouldNotRead = "Could not read update settings.";
inline constexpr std::string_view kCouldNotSave = "Could not save update settings.";
inline constexpr std::string_view kChoosePublished = "Choose a published update channel.";
inline constexpr std::string_view kChannelChangedEvent = "teamloft-update-channel-changed";

// "stable", or "beta-" followed by exactly 16 lower-case hexadecimal digits.
bool is_valid_channel_id(std::string_view text);

struct SettingsLocation {
  std::string file;  // the path of "update-channel.json"
  // The folder is a test instance's own folder in the shared temporary folder: it is made private
  // to this user, and a folder there that is a link or belongs to someone else is never used.
  bool private_folder = false;
};

// Where the settings live: the application's config folder, or a test instance's own folder.
// "Could not read update settings." when the config folder cannot be resolved. Creates nothing.
platform::Result<SettingsLocation> update_settings_path(const platform::App& app);

// The file's JSON value; null when it is missing, unreadable, not a regular file, larger than
// `kSettingsLimitBytes` or not one JSON document.
platform::Json read_update_settings(const SettingsLocation& location);

// The valid channel id in force for a settings value and the running version text.
std::string effective_channel(const platform::Json& value, std::string_view running_version);

// Writes the compact JSON to a fresh "update-channel.json.tmp" beside the file, flushes it and
// renames it over the file. "Could not save update settings." on any failure, a value larger than
// `kSettingsLimitBytes` included; the old file stays whole.
platform::Result<void> save_update_settings(const SettingsLocation& location,
                                            const platform::Json& value);

// Serialises every read-modify-write of the file. Broken once a holder left it by an exception.
platform::BreakableMutex<std::monostate>& update_settings_lock();

// The application's package version as text, read afresh at every use.
std::string running_version(const platform::App& app);

// Page commands, `main` only.
platform::Result<std::string> get_update_channel(platform::App& app,
                                                 const platform::Window& caller);
platform::Result<platform::Json> set_update_channel(platform::App& app,
                                                    const platform::Window& caller,
                                                    std::string channel,
                                                    std::optional<std::string> version,
                                                    std::optional<std::string> previous);

}  // namespace teamloft::updates
