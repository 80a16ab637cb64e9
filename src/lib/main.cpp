// The executable's entry: handles the termination signals, then hands everything to `run`.
#include <memory>

#include "platform/runtime/termination.h"
#include "platform/webview/default_backend.h"
#include "src/lib/startup.h"
#include "web_interface/embedded_assets.h"

int main(int argc, char** argv) {
  // First of all: a logout or Ctrl+C from here on ends the process through its own quit, never
  // by the default action.
  platform::install_termination_handlers();
  teamloft::StartOptions options;
  options.argc = argc;
  options.argv = argv;
  // The table lives in the executable's read-only data for the whole process.
  options.assets = std::shared_ptr<const platform::AssetProvider>(
      std::shared_ptr<void>(), &web_interface::embedded_assets());
  options.make_backend = platform::make_default_backend;
  return teamloft::run(std::move(options));
}
