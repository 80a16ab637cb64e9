#include "platform/plugins/autostart.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/files/files.h"
#include "platform/files/small_files.h"
#include "platform/webview/base_directories.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A desktop entry's Exec argument: quoted, with the characters the format reserves escaped, and
// "%" doubled so that no field code is expanded.
std::string quote_exec_argument(const std::string& argument) {
  std::string quoted = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  // Inside a string value, a backslash is itself escaped once more.
  std::string value;
  for (char c : quoted) {
    if (c == '\\') value += '\\';
    value += c;
  }
  return value;
}

std::string self_executable() {
  std::error_code ec;
  auto path = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : path.string();
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// An entry that the desktop's settings switched off stays on disk with `Hidden=true` or
// `X-GNOME-Autostart-enabled=false` in its main group; the session then does not start it.
bool entry_switched_off(std::istream& in) {
  bool in_main_group = false;
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    if (text.front() == '[') {
      in_main_group = text == "[Desktop Entry]";
      continue;
    }
    const auto equals = text.find('=');
    if (!in_main_group || equals == std::string_view::npos) continue;
    const std::string_view key = trimmed(text.substr(0, equals));
    const std::string_view value = trimmed(text.substr(equals + 1));
    if (key == "Hidden" && value == "true") return true;
    if (key == "X-GNOME-Autostart-enabled" && value == "false") return true;
  }
  return false;
}

}  // namespace

AutostartManager::AutostartManager(std::string app_name, std::vector<std::string> args,
                                   std::string executable)
    : app_name_(std::move(app_name)), args_(std::move(args)), executable_(std::move(executable)) {}

Result<std::string> AutostartManager::entry_path() const {
  auto config = xdg_base_directory("XDG_CONFIG_HOME", ".config");
  if (!config) return error("Could not find the autostart folder");
  std::string file;
  for (char c : app_name_) {
    const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == ' ';
    if (keep) file += c;
  }
  return *config + "/autostart/" + file + ".desktop";
}

std::string AutostartManager::entry_text() const {
  std::string exec = quote_exec_argument(executable_);
  for (const auto& arg : args_) exec += " " + quote_exec_argument(arg);
  return "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" + app_name_ + "\nExec=" + exec +
         "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n";
}

Result<bool> AutostartManager::is_enabled() const {
  auto path = entry_path();
  if (!path) return path.error();
  auto entry = read_small_file(*path, kSmallFileLimitBytes);
  switch (entry.outcome) {
    // Only a regular file (directly or through links) is this program's entry. Anything else at
    // the name (a pipe, a folder) is neither read nor waited on, and enabling replaces it.
    case ReadOutcome::Missing:
    case ReadOutcome::NotAFile:
      return false;
    case ReadOutcome::TooLarge:
      return error("Could not read the login item: File too large");
    case ReadOutcome::Failed:
      return error("Could not read the login item: " + entry.system_text);
    case ReadOutcome::Read:
      break;
  }
  std::istringstream in(std::move(entry.bytes));
  return !entry_switched_off(in);
}

Result<void> AutostartManager::enable() const {
  auto entry = entry_path();
  if (!entry) return entry.error();
  const fs::path path = *entry;
  if (auto made = create_directories(path.parent_path().string()); !made) {
    return error("Could not create the autostart folder: " + made.error_text());
  }
  // Written beside the entry, then moved over it: a reader never sees half an entry.
  const std::string temporary = path.filename().string() + ".tmp";
  if (auto saved = replace_file(path.string(), temporary, entry_text()); !saved) {
    return error("Could not save the login item: " + saved.error_text());
  }
  return success();
}

Result<void> AutostartManager::disable() const {
  auto path = entry_path();
  if (!path) return path.error();
  std::error_code ec;
  fs::remove(*path, ec);
  if (ec) return error("Could not remove the login item: " + ec.message());
  return success();
}

AutostartPlugin::AutostartPlugin(std::string app_name, std::vector<std::string> args)
    : app_name_(std::move(app_name)), args_(std::move(args)) {}

Result<void> AutostartPlugin::initialize(App& app) {
  app.manage(std::make_shared<AutostartManager>(app_name_, args_, self_executable()));
  return success();
}

}  // namespace platform
