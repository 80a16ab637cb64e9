// The desktop browser back end: the handler that the user's mimeapps.list names for a scheme is
// started with the address as its one argument, and a scheme without a handler fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <unistd.h>

#include "platform/system/browser.h"
#include "tests/fixtures/wait.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Private data and configuration folders holding one handler, "recording-browser.desktop",
// which appends each address it is given to a file. Set before GIO reads them.
class DesktopBrowser : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("teamloft-browser-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "data/applications");
    fs::create_directories(root_ / "config");
    const fs::path script = root_ / "record.sh";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << (root_ / "opened").string()
                          << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    std::ofstream(root_ / "data/applications/recording-browser.desktop")
        << "[Desktop Entry]\nType=Application\nName=Recording browser\nExec=" << script.string()
        << " %u\nMimeType=x-scheme-handler/https;\n";
    std::ofstream(root_ / "config/mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/https=recording-browser.desktop\n";
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (root_ / "none").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (root_ / "none").c_str(), 1);
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  // The addresses recorded so far, once `count` lines are there (or what is there at the
  // catch-all deadline).
  static std::string opened(std::size_t count) {
    std::string text;
    (void)teamloft::testing::wait_until(
        [&] {
          std::ifstream file(root_ / "opened");
          text.assign(std::istreambuf_iterator<char>(file), {});
          return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= count;
        },
        20s, "the addresses the recording browser was given");
    return text;
  }

  static inline fs::path root_;
};

TEST_F(DesktopBrowser, StartsTheSchemesHandlerWithTheAddress) {
  const std::string address = "https://accounts.google.com/o/oauth2/v2/auth?a=1&b=%20;x";
  ASSERT_TRUE(open_in_browser(address));
  EXPECT_EQ(opened(1), address + "\n");
}

TEST_F(DesktopBrowser, ASchemeWithoutAHandlerFails) {
  const auto result = open_in_browser("teamloft-unhandled://nothing");
  ASSERT_FALSE(result);
  EXPECT_FALSE(result.error_text().empty());
}

}  // namespace
}  // namespace platform
