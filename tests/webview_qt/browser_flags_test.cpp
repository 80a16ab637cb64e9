/*
 * Runs a table of cases through merged_chromium_flags, which joins the flags already present with
 * those of each window into one string.
 */
#include "platform/webview/qt/browser_flags.h"

#include <gtest/gtest.h>

namespace platform::qt {
namespace {

WindowOptions window_with(std::string arguments) {
  WindowOptions options;
  options.additional_browser_args = std::move(arguments);
  return options;
}

TEST(BrowserFlags, AppendsWindowArgumentsToWhatIsThere) {
  struct Case {
    std::string existing;
    std::vector<std::string> windows;
    std::string expected;
  };
  // In the fourth row "--b" comes from both windows but is kept once, and the double space yields
  // no empty flag. In the last row "--disable-gpu" is already there, so only "--x" is added, and
  // the trailing space of the existing text does not become a second separator.
  const std::vector<Case> cases{
      {"", {}, ""},
      {"--disable-gpu", {}, "--disable-gpu"},
      {"",
       {"--autoplay-policy=no-user-gesture-required"},
       "--autoplay-policy=no-user-gesture-required"},
      {"--disable-gpu --use-fake-device-for-media-stream",
       {"--a  --b", "--b --c"},
       "--disable-gpu --use-fake-device-for-media-stream --a --b --c"},
      {" --disable-gpu ", {"--disable-gpu", "--x"}, " --disable-gpu --x"},
  };
  for (const auto& c : cases) {
    std::vector<WindowOptions> windows;
    for (const auto& arguments : c.windows) windows.push_back(window_with(arguments));
    EXPECT_EQ(merged_chromium_flags(c.existing, windows), c.expected) << c.existing;
  }
}

}  // namespace
}  // namespace platform::qt
