// The screen-saver back end of the idle time against the private X server of
// scripts/with-test-services.sh.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/system/idle_time.h"

// Last: Xlib defines macros (None, Status) that clash with names in the headers above.
#include <X11/Xlib.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

TEST(ScreenSaverIdleTime, CountsFromTheLastInput) {
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  ASSERT_TRUE(display)
      << "This test needs an X server: run it under scripts/with-test-services.sh.";
  // What `xset s reset` does: the server counts as if input had arrived now.
  XResetScreenSaver(display.get());
  XSync(display.get(), False);

  auto& idle = system_idle_time();
  const auto first = idle.since_last_input();
  ASSERT_TRUE(first) << first.error_text();
  // Generous: only the reset is checked here, not how fast anything runs.
  EXPECT_LT(*first, 10s);
  const auto second = idle.since_last_input();
  ASSERT_TRUE(second) << second.error_text();
  EXPECT_GE(*second, *first);
}

TEST(ScreenSaverIdleTime, WithoutADisplayItFails) {
  std::optional<std::string> old;
  if (const char* value = std::getenv("DISPLAY")) old = value;
  setenv("DISPLAY", ":65000", 1);
  const auto answer = system_idle_time().since_last_input();
  if (old) {
    setenv("DISPLAY", old->c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error_text(), "no X display to ask for the idle time");
}

}  // namespace
}  // namespace platform
