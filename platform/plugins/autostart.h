// Launch at login through the desktop's autostart folder: an entry under
// $XDG_CONFIG_HOME/autostart that starts this executable with the configured arguments.
#pragma once

#include <string>
#include <vector>

#include "platform/webview/app.h"

namespace platform {

class AutostartManager {
 public:
  AutostartManager(std::string app_name, std::vector<std::string> args, std::string executable);

  Result<bool> is_enabled() const;
  Result<void> enable() const;
  Result<void> disable() const;

  const std::string& app_name() const { return app_name_; }
  // The entry's path: the application name with characters outside [A-Za-z0-9 -] dropped.
  Result<std::string> entry_path() const;
  // The entry's text, with the Exec line quoted as the desktop entry rules ask.
  std::string entry_text() const;

 private:
  std::string app_name_;
  std::vector<std::string> args_;
  std::string executable_;
};

class AutostartPlugin final : public Plugin {
 public:
  AutostartPlugin(std::string app_name, std::vector<std::string> args);
  std::string name() const override { return "autostart"; }
  // Registers the manager as a shared state.
  Result<void> initialize(App& app) override;

  const std::string& app_name() const { return app_name_; }
  const std::vector<std::string>& args() const { return args_; }

 private:
  std::string app_name_;
  std::vector<std::string> args_;
};

}  // namespace platform
