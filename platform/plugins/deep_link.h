// Links of the configured schemes ("teamloft:...") given on the command line, at start or by a
// second start: the latest is the current link, and the pages hear of each new one.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/webview/app.h"

namespace platform {

inline constexpr char kDeepLinkEvent[] = "deep-link://new-url";

class DeepLinkPlugin final : public Plugin {
 public:
  // The schemes come from the plugin settings: {"desktop": {"schemes": [...]}}.
  explicit DeepLinkPlugin(const RecordJson& settings);

  std::string name() const override { return "deep-link"; }
  Result<void> initialize(App& app) override;

  // A command line: acts only when it holds exactly the program path and one URL of a
  // configured scheme; that URL becomes the current link and is announced. False otherwise.
  bool handle_cli_arguments(App& app, const std::vector<std::string>& args);
  std::optional<std::string> current() const;

 private:
  std::vector<std::string> schemes_;
  mutable std::mutex mutex_;
  std::optional<std::string> current_;
};

}  // namespace platform
