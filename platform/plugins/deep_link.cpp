/*
 * Checks a command line for one URL of a configured scheme, stores its normalised text as the
 * current link under the mutex, and then announces it to the windows.
 */
#include "platform/plugins/deep_link.h"

#include <algorithm>

#include "platform/url/url.h"

namespace platform {

DeepLinkPlugin::DeepLinkPlugin(const RecordJson& settings) {
  // Settings of any other shape leave the list empty, and handle_cli_arguments then turns down
  // every command line.
  const RecordJson* schemes = nullptr;
  if (settings.is_object() && settings.contains("desktop") && settings["desktop"].is_object() &&
      settings["desktop"].contains("schemes")) {
    schemes = &settings["desktop"]["schemes"];
  }
  if (schemes && schemes->is_array()) {
    for (const auto& scheme : *schemes) {
      if (scheme.is_string()) schemes_.push_back(scheme.get<std::string>());
    }
  }
}

Result<void> DeepLinkPlugin::initialize(App& /*app*/) {
  return success();
}

bool DeepLinkPlugin::handle_cli_arguments(App& app, const std::vector<std::string>& args) {
  if (schemes_.empty() || args.size() != 2) return false;
  auto url = parse_url(args[1]);
  if (!url || std::find(schemes_.begin(), schemes_.end(), url->scheme) == schemes_.end()) {
    return false;
  }
  const std::string link = url->href();
  {
    // The lock ends before the event goes out, so the mutex is free while windows are told, and
    // current() already gives the new link.
    std::lock_guard lock(mutex_);
    current_ = link;
  }
  (void)app.emit_to_all_windows(kDeepLinkEvent, Json::array({link}));
  return true;
}

std::optional<std::string> DeepLinkPlugin::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

}  // namespace platform
