/*
 * Supplies the system's credential store and browser to the collaboration flows, and turns a
 * browser exception into an ordinary error result.
 */
#include "src/collaboration/services.h"

#include <exception>

namespace teamloft::collaboration {

platform::Result<void> open_guarded(platform::Browser& browser, const std::string& url) noexcept {
  try {
    return browser.open(url);
  } catch (const std::exception&) {
    return platform::error("the browser could not be asked");
  }
}

CollaborationServices system_services() {
  CollaborationServices services;
  // The struct holds plain pointers and does not own what they point to.
  services.credentials = &platform::system_credentials();
  services.browser = &platform::system_browser();
  return services;
}

}  // namespace teamloft::collaboration
