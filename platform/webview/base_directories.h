// The user's and the application's folders as Linux names them (XDG base directories and the
// user-dirs.dirs file), under the numbers pages use to ask for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/result.h"

namespace platform {

enum class BaseDirectory {
  Audio = 1,
  Cache = 2,
  Config = 3,
  Data = 4,
  LocalData = 5,
  Document = 6,
  Download = 7,
  Picture = 8,
  Public = 9,
  Video = 10,
  Resource = 11,
  Temp = 12,
  AppConfig = 13,
  AppData = 14,
  AppLocalData = 15,
  AppCache = 16,
  AppLog = 17,
  Desktop = 18,
  Executable = 19,
  Font = 20,
  Home = 21,
  Runtime = 22,
  Template = 23,
};

// An XDG base folder: `variable` when it holds an absolute path, else `under_home` in $HOME;
// nothing without either.
std::optional<std::string> xdg_base_directory(const char* variable, const char* under_home);

// The folder for `directory` (a number from the list above); `identifier` names the
// application's own folders. Only the text is computed: nothing is created or checked.
Result<std::string> resolve_base_directory(std::uint64_t directory, const std::string& identifier);

}  // namespace platform
