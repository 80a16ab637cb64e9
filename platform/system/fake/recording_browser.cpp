/*
 * Appends each requested address to a list under a mutex, or refuses while the failure switch is
 * set; readers get a copy of the list.
 */
#include "platform/system/fake/recording_browser.h"

namespace platform {

Result<void> RecordingBrowser::open(std::string_view url) {
  std::lock_guard lock(mutex_);
  if (fail_) return error("recording browser: open refused");
  opened_.emplace_back(url);
  return success();
}

void RecordingBrowser::fail_opens(bool fail) {
  std::lock_guard lock(mutex_);
  fail_ = fail;
}

std::vector<std::string> RecordingBrowser::opened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

}  // namespace platform
