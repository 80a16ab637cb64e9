// A test instance whose update settings live in a fresh folder of its own, on the in-memory
// shell, with the running version that the test names.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "platform/webview/headless/headless_app.h"

namespace teamloft::testing {

inline std::filesystem::path make_test_folder() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "teamloft-updates-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

inline platform::AppContext app_context(std::string version) {
  platform::AppContext context;
  context.product_name = "Teamloft";
  context.version = std::move(version);
  context.identifier = "com.quarrylight.desktop";
  return context;
}

class UpdateSettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = make_test_folder();
    settings_folder = folder / "settings";
    ::setenv("QUARRYLIGHT_CREDENTIAL_TARGET", "QuarryLight/Test/updates", 1);
    ::setenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR", settings_folder.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("QUARRYLIGHT_CREDENTIAL_TARGET");
    ::unsetenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // A shell whose running version is `version`, with `main` and a call window open.
  void start(std::string version = "0.1.228") {
    shell.emplace(app_context(std::move(version)));
    ASSERT_TRUE(shell->open("main"));
    ASSERT_TRUE(shell->open("call-4b0c2f7e-0000-4000-8000-000000000001"));
  }
  platform::App& app() { return *shell->app; }

  std::filesystem::path file() const { return settings_folder / "update-channel.json"; }
  void write_settings(const std::string& bytes) {
    std::filesystem::create_directories(settings_folder);
    std::ofstream(file(), std::ios::binary) << bytes;
  }
  // The file's bytes, or nothing when it does not exist.
  std::optional<std::string> settings_bytes() const {
    if (!std::filesystem::exists(file())) return std::nullopt;
    std::ifstream in(file(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::filesystem::path folder;
  std::filesystem::path settings_folder;
  std::optional<platform::headless::HeadlessApp> shell;
};

}  // namespace teamloft::testing
