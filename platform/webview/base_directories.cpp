/*
 * Maps a folder number to an absolute path by the XDG conventions: environment variables first,
 * then the user-dirs.dirs file for the user's media folders, then defaults under the home folder.
 * Helpers pass an empty optional along when a piece is missing, and only the public entry point
 * turns that into an error message. Nothing is cached, so each call reads the environment, and
 * where needed the file, again. Folders are named here, not created.
 */
#include "platform/webview/base_directories.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/files/small_files.h"

namespace platform {
namespace {

constexpr const char* kUnavailable = "This folder is not available on this system.";

// An unset variable and an empty one are treated alike, so callers may look at the first character
// of a result without checking its length.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> home() {
  return environment("HOME");
}

// One entry of user-dirs.dirs: XDG_MUSIC_DIR="$HOME/Music". Only "$HOME/..." and absolute
// values are meaningful; anything else is ignored.
std::optional<std::string> user_dir(const char* variable) {
  // The process environment wins over the file; a relative value is passed over and the file is
  // consulted instead.
  if (auto value = environment(variable); value && value->front() == '/') return value;
  auto config = xdg_base_directory("XDG_CONFIG_HOME", ".config");
  auto base = home();
  if (!config) return std::nullopt;
  // A file that is absent or cannot be read counts as a folder that is not configured, not as a
  // failure of its own.
  auto dirs = read_small_file(*config + "/user-dirs.dirs", kSmallFileLimitBytes);
  if (dirs.outcome != ReadOutcome::Read) return std::nullopt;
  std::istringstream file(std::move(dirs.bytes));
  const std::string prefix = std::string(variable) + "=\"";
  for (std::string line; std::getline(file, line);) {
    if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') {
      continue;
    }
    std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    // Without a home folder the text keeps its "$HOME", fails the test for a leading "/" below,
    // and is skipped.
    if (value.rfind("$HOME", 0) == 0 && base) {
      value = *base + value.substr(5);
    }
    // The first usable line decides; an unusable one does not end the search.
    if (!value.empty() && value.front() == '/') return value;
  }
  return std::nullopt;
}

// An empty child gives nothing, so that an empty identifier cannot make an application folder
// resolve to the shared base folder itself.
std::optional<std::string> in(const std::optional<std::string>& base, const std::string& child) {
  if (!base || child.empty()) return std::nullopt;
  return *base + "/" + child;
}

// `identifier` matters only to the App cases, where it becomes the subfolder that keeps this
// application's files apart from others.
std::optional<std::string> folder_for(BaseDirectory directory, const std::string& identifier) {
  const auto data = xdg_base_directory("XDG_DATA_HOME", ".local/share");
  switch (directory) {
    case BaseDirectory::Audio:
      return user_dir("XDG_MUSIC_DIR");
    case BaseDirectory::Cache:
      return xdg_base_directory("XDG_CACHE_HOME", ".cache");
    case BaseDirectory::Config:
      return xdg_base_directory("XDG_CONFIG_HOME", ".config");
    case BaseDirectory::Data:
    case BaseDirectory::LocalData:
      return data;
    case BaseDirectory::Document:
      return user_dir("XDG_DOCUMENTS_DIR");
    case BaseDirectory::Download:
      return user_dir("XDG_DOWNLOAD_DIR");
    case BaseDirectory::Picture:
      return user_dir("XDG_PICTURES_DIR");
    case BaseDirectory::Public:
      return user_dir("XDG_PUBLICSHARE_DIR");
    case BaseDirectory::Video:
      return user_dir("XDG_VIDEOS_DIR");
    case BaseDirectory::Template:
      return user_dir("XDG_TEMPLATES_DIR");
    case BaseDirectory::Desktop: {
      // The one user folder that desktops assume even when it is not configured.
      if (auto configured = user_dir("XDG_DESKTOP_DIR")) return configured;
      return in(home(), "Desktop");
    }
    // The web interface is embedded in the executable; there is no resource folder to name.
    case BaseDirectory::Resource:
      return std::nullopt;
    case BaseDirectory::Temp: {
      // The overload with an error code reports a missing temporary folder as a value instead of
      // throwing.
      std::error_code failed;
      auto temp = std::filesystem::temp_directory_path(failed);
      if (failed) return std::nullopt;
      return temp.string();
    }
    case BaseDirectory::AppConfig:
      return in(xdg_base_directory("XDG_CONFIG_HOME", ".config"), identifier);
    case BaseDirectory::AppData:
    case BaseDirectory::AppLocalData:
      return in(data, identifier);
    case BaseDirectory::AppCache:
      return in(xdg_base_directory("XDG_CACHE_HOME", ".cache"), identifier);
    case BaseDirectory::AppLog: {
      auto app_data = in(data, identifier);
      // With the data folder "/home/u/.local/share" and the identifier "demo" this is
      // "/home/u/.local/share/demo/logs".
      return app_data ? std::optional(*app_data + "/logs") : std::nullopt;
    }
    case BaseDirectory::Executable:
      return xdg_base_directory("XDG_BIN_HOME", ".local/bin");
    case BaseDirectory::Font:
      return in(data, "fonts");
    case BaseDirectory::Home:
      return home();
    case BaseDirectory::Runtime: {
      // Unlike the other base folders this one has no default under the home folder: without an
      // absolute value there is no answer.
      auto runtime = environment("XDG_RUNTIME_DIR");
      if (runtime && runtime->front() == '/') return runtime;
      return std::nullopt;
    }
  }
  // Reached by a value that has no case above; it is then reported as unavailable.
  return std::nullopt;
}

}  // namespace

// An XDG variable counts only when it holds an absolute path, as the XDG base directory rules say.
std::optional<std::string> xdg_base_directory(const char* variable, const char* under_home) {
  if (auto value = environment(variable); value && value->front() == '/') return value;
  auto base = home();
  if (!base) return std::nullopt;
  return *base + "/" + under_home;
}

Result<std::string> resolve_base_directory(std::uint64_t directory, const std::string& identifier) {
  // The range is checked on the raw number, before the cast. It relies on Audio and Template being
  // the lowest and highest enumerators, so one added outside them needs new bounds here.
  if (directory < static_cast<std::uint64_t>(BaseDirectory::Audio) ||
      directory > static_cast<std::uint64_t>(BaseDirectory::Template)) {
    return error("Unknown folder " + std::to_string(directory) + ".");
  }
  auto folder = folder_for(static_cast<BaseDirectory>(directory), identifier);
  if (!folder) return error(kUnavailable);
  return *folder;
}

}  // namespace platform
