// Saved device names: per account and per collaboration service, the names the web interface
// gives the user's devices, kept on this computer only. One compact JSON file per account in the
// folder "device-names" of the application's local data folder; the workspace may read and
// replace them, call and meeting windows may only read them.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/guard.h"
#include "platform/base/result.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/app.h"
#include "src/collaboration/collaboration.h"

namespace teamloft {

inline constexpr std::string_view kDeviceNamesFolder = "device-names";

inline constexpr std::string_view kOnlyWorkspaceChangesNames =
    "Only the workspace can change saved device names.";
inline constexpr std::string_view kInvalidAccount = "Invalid account.";
inline constexpr std::string_view kInvalidService = "Invalid service.";
inline constexpr std::string_view kDeviceSettingsBusy = "Device settings are busy.";
inline constexpr std::string_view kDeviceNamesTooLarge = "Saved device names are too large.";
inline constexpr std::string_view kDeviceNamesUnreadable = "Saved device names are unreadable.";
inline constexpr std::string_view kInvalidDeviceNames = "Invalid device names.";
inline constexpr std::string_view kTooManyServices = "Too many saved services.";

inline constexpr std::size_t kDeviceNamesFileLimit = 2'000'000;  // bytes, read and written
inline constexpr std::size_t kDeviceEntriesLimit = 100;          // names per service and write
inline constexpr std::size_t kDeviceTextLimit = 1024;            // bytes of a key or a name
inline constexpr std::size_t kServicesPerAccountLimit = 16;
inline constexpr std::size_t kServiceUrlLimit = 2048;  // bytes

// One service's names: device key -> name.
using DeviceNames = std::map<std::string, std::string>;
// The content of one account's file: service base URL -> device key -> name, both levels in
// ascending byte order.
using SavedDeviceNames = std::map<std::string, DeviceNames>;

// How an account file is replaced whole through its temporary file; tests replace it to interrupt
// a write before its rename.
struct DeviceNameWrites {
  std::function<platform::Result<void>(const std::string& path, std::string_view temporary_name,
                                       std::string_view bytes)>
      replace_file;
};
DeviceNameWrites system_device_name_writes();

// Serialises every read and read-modify-write of the files, across windows and accounts. Broken
// once a holder left it by an exception.
platform::BreakableMutex<std::monostate>& device_names_lock();

// The page command: reads (no `names`) or replaces the signed-in service's names of the account
// `user_id`. The object now saved for the service, or nothing when none is. It runs on the
// command lane's own thread, in its place among the page's commands: parsing a file at the size
// cap can take a few hundred milliseconds, which the main thread must not spend.
platform::Result<std::optional<DeviceNames>> desktop_device_names(
    platform::App& app, platform::Window caller, std::string user_id,
    std::optional<DeviceNames> names, collaboration::CollaborationState& state);

// The command's work, on the calling thread, with the file writes given.
platform::Result<std::optional<DeviceNames>> desktop_device_names_with(
    platform::App& app, const platform::Window& caller, const std::string& user_id,
    const std::optional<DeviceNames>& names, collaboration::CollaborationState& state,
    const DeviceNameWrites& writes);

}  // namespace teamloft
