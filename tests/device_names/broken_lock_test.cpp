// Once the device-names lock is broken it stays broken for the process, so this case has a test
// program of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/webview/headless/headless_app.h"
#include "src/desktop/device_names.h"

namespace teamloft {
namespace {

TEST(BrokenDeviceNamesLock, ReadsAndWritesAnswerBusyAndTouchNothing) {
  const auto home = std::filesystem::temp_directory_path() / "teamloft-device-names-broken-lock";
  std::filesystem::remove_all(home);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  platform::AppContext context;
  context.identifier = "org.teamloft.test";
  platform::headless::HeadlessApp shell(context);
  collaboration::CollaborationState state;
  state.lock()->current_session =
      collaboration::Session{"https://teamloft.example", "tok", std::nullopt};
  const platform::Window main(*shell.app, "main");
  const std::string user = "0f8fad5b-d9cb-469f-a165-70867728950e";
  const auto writes = system_device_name_writes();

  device_names_lock().mark_broken();
  auto read = desktop_device_names_with(*shell.app, main, user, std::nullopt, state, writes);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error_text(), "Device settings are busy.");
  auto write =
      desktop_device_names_with(*shell.app, main, user, DeviceNames{{"k", "v"}}, state, writes);
  ASSERT_FALSE(write);
  EXPECT_EQ(write.error_text(), "Device settings are busy.");
  // The checks before the lock still come first.
  EXPECT_EQ(
      desktop_device_names_with(*shell.app, main, "x", std::nullopt, state, writes).error_text(),
      "Invalid account.");
  EXPECT_FALSE(std::filesystem::exists(home));
}

}  // namespace
}  // namespace teamloft
