#include "platform/plugins/autostart.h"

#include "platform/webview/base_directories.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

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

Error file_error(const std::string& what, const std::error_code& ec) {
  return error(what + ": " + ec.message());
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
  std::error_code ec;
  const bool exists = fs::is_regular_file(*path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    return file_error("Could not read the login item", ec);
  }
  if (!exists) return false;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return error("Could not read the login item");
  return !entry_switched_off(in);
}

Result<void> AutostartManager::enable() const {
  auto entry = entry_path();
  if (!entry) return entry.error();
  const fs::path path = *entry;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return file_error("Could not create the autostart folder", ec);
  // Written beside the entry, then moved over it: a reader never sees half an entry.
  const fs::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << entry_text();
    if (!out.flush()) return error("Could not write the login item");
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return file_error("Could not save the login item", ec);
  }
  return success();
}

Result<void> AutostartManager::disable() const {
  auto path = entry_path();
  if (!path) return path.error();
  std::error_code ec;
  fs::remove(*path, ec);
  if (ec) return file_error("Could not remove the login item", ec);
  return success();
}

AutostartPlugin::AutostartPlugin(std::string app_name, std::vector<std::string> args)
    : app_name_(std::move(app_name)), args_(std::move(args)) {}

Result<void> AutostartPlugin::initialize(App& app) {
  app.manage(std::make_shared<AutostartManager>(app_name_, args_, self_executable()));
  return success();
}

}  // namespace platform
