// A browser for tests: it remembers every address it was asked to open, in order, and can be
// told to fail so that the program's sentence for a browser that cannot start can be checked.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/system/browser.h"

namespace platform {

class RecordingBrowser final : public Browser {
 public:
  Result<void> open(std::string_view url) override;

  // While set, `open` fails and records nothing.
  void fail_opens(bool fail);
  std::vector<std::string> opened() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> opened_;
  bool fail_ = false;
};

}  // namespace platform
