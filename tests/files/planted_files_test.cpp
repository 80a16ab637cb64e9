// Every file the program reads or replaces whole, through the code that uses it, with something
// other than its own file planted at its name or at its temporary name: a pipe, a link to a
// device, a pipe or another file, a folder, a file far past the cap. A reader follows a link to a
// regular file. Each attempt runs in a bounded child, so a reader that would wait on the pipe or
// read the device without end fails the test instead of hanging it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/base/json.h"
#include "platform/plugins/autostart.h"
#include "platform/webview/base_directories.h"
#include "platform/webview/headless/headless_app.h"
#include "src/collaboration/collaboration.h"
#include "src/desktop/device_names.h"
#include "src/update_channels/update_settings.h"
#include "tests/files/scratch_files.h"
#include "tests/fixtures/bounded_child.h"

namespace teamloft {
namespace {

namespace fs = std::filesystem;
using teamloft::testing::bytes_of;
using teamloft::testing::put;
using teamloft::testing::run_in_bounded_child;

// Names the saved device names file, kUser + ".json", and its temporary file, kUser + ".tmp".
const std::string kUser = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kIdentifier = "org.teamloft.test";
const std::string kBeta = "beta-0123456789abcdef";

// Flattens a result into one string, so that a value and an error can be compared the same way and
// carried out of a child process. Callers name T explicitly, as in text_of<bool>, because it
// cannot be deduced from a lambda passed as a std::function.
template <class T>
std::string text_of(const platform::Result<T>& result,
                    const std::function<std::string(const T&)>& show) {
  return result ? show(*result) : "error " + result.error_text();
}

std::string text_of(const platform::Result<void>& result) {
  return result ? "ok" : "error " + result.error_text();
}

// One file that the program reads, and how its user answers.
struct Reader {
  std::string name;
  fs::path file;
  // Goes through the program's own code and runs inside the bounded child.
  std::function<std::string()> answer;
  std::string good_content;
  std::string good_answer;
  std::string refused;    // the answer for a pipe, a device, a folder
  std::string too_large;  // the answer for a file far past the cap
};

// One file that the program replaces whole through a temporary name.
struct Writer {
  std::string name;
  fs::path file;
  // A bare file name, joined to the folder of `file` by the test.
  std::string temporary;
  // Gives "ok" on success and otherwise text that explains the failure.
  std::function<std::string()> write;
  // The exact bytes expected in `file` after a successful write.
  std::string content;
};

// Points the home, configuration, data and settings folders into a scratch folder, then opens a
// headless app with a signed-in session, so that the real readers and writers work on files the
// tests can replace.
class PlantedFilesTest : public ::testing::Test {
 protected:
  PlantedFilesTest() {
    setenv("HOME", (root_ / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    // A value inherited from the session that runs the tests must not take part in the Document
    // lookup, which is meant to depend on user-dirs.dirs.
    unsetenv("XDG_DOCUMENTS_DIR");
    setenv("QUARRYLIGHT_CREDENTIAL_TARGET", "QuarryLight/Test/files", 1);
    setenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR", (root_ / "settings").c_str(), 1);
    fs::create_directories(root_ / "outside");
    // The writer test checks that this content is unchanged after each write.
    put(victim(), "victim");
    platform::AppContext context;
    context.identifier = kIdentifier;
    context.version = "0.1.228";
    shell_ = std::make_unique<platform::headless::HeadlessApp>(context);
    EXPECT_TRUE(shell_->open("main"));
    // The session's server address is the outer key in the saved device names file; device_names()
    // answers with the inner object only.
    state_.lock()->current_session =
        collaboration::Session{"https://teamloft.example", "tok", std::nullopt};
  }
  ~PlantedFilesTest() override {
    unsetenv("QUARRYLIGHT_CREDENTIAL_TARGET");
    unsetenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR");
  }

  fs::path victim() const { return root_ / "outside" / "victim"; }
  fs::path device_names_file() const {
    return root_ / "data" / kIdentifier / "device-names" / (kUser + ".json");
  }
  platform::Window main() { return platform::Window(*shell_->app, "main"); }

  // One command both reads and writes: nullopt asks for the saved names, a value replaces them.
  // The answer is JSON text, or "null" when nothing is saved.
  std::string device_names(std::optional<DeviceNames> names) {
    return text_of<std::optional<DeviceNames>>(
        desktop_device_names_with(*shell_->app, main(), kUser, names, state_,
                                  system_device_name_writes()),
        [](const std::optional<DeviceNames>& saved) {
          return saved ? platform::write_json(platform::Json(*saved)) : "null";
        });
  }

  // The expected answers differ by reader. The update channel falls back to "stable" in both bad
  // cases, the autostart entry counts as off when it is no file but reports an error when too
  // large, and the device names have a message for each case. The lambdas use the fixture, so the
  // list must not outlive it.
  std::vector<Reader> readers() {
    return {
        {"update-channel.json", root_ / "settings" / "update-channel.json",
         [this] {
           return text_of<std::string>(updates::get_update_channel(*shell_->app, main()),
                                       [](const std::string& channel) { return channel; });
         },
         "\"" + kBeta + "\"", kBeta, "stable", "stable"},
        {"the saved device names", device_names_file(),
         [this] { return device_names(std::nullopt); }, R"({"https://teamloft.example":{"k":"v"}})",
         R"({"k":"v"})", "error Saved device names are unreadable.",
         "error Saved device names are too large."},
        {"the autostart entry", root_ / "config" / "autostart" / "Teamloft.desktop",
         [this] {
           return text_of<bool>(autostart_.is_enabled(),
                                [](bool enabled) { return enabled ? "true" : "false"; });
         },
         "[Desktop Entry]\nType=Application\n", "true", "false",
         "error Could not read the login item: File too large"},
        {"user-dirs.dirs", root_ / "config" / "user-dirs.dirs",
         [] {
           // The value in the good file starts with $HOME, so the expected folder lies under the
           // HOME set in the constructor: <root>/home/Docs.
           return text_of<std::string>(
               platform::resolve_base_directory(
                   static_cast<std::uint64_t>(platform::BaseDirectory::Document), kIdentifier),
               [](const std::string& folder) { return folder; });
         },
         "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", (root_ / "home" / "Docs").string(),
         "error This folder is not available on this system.",
         "error This folder is not available on this system."},
    };
  }

  std::vector<Writer> writers() {
    return {
        {"update-channel.json", root_ / "settings" / "update-channel.json",
         "update-channel.json.tmp",
         [this] {
           // Success is a null value, shown as "ok"; any other value is dumped so that it appears
           // in the failure message.
           return text_of<platform::Json>(
               updates::set_update_channel(*shell_->app, main(), kBeta, std::nullopt, std::nullopt),
               [](const platform::Json& value) { return value.is_null() ? "ok" : value.dump(); });
         },
         "\"" + kBeta + "\""},
        {"the saved device names", device_names_file(), kUser + ".tmp",
         [this] {
           // A successful write answers with the names just saved. They are reduced to "ok" so
           // that the test can expect the same word from each writer.
           const std::string answer = device_names(DeviceNames{{"k", "v"}});
           return answer == R"({"k":"v"})" ? "ok" : answer;
         },
         R"({"https://teamloft.example":{"k":"v"}})"},
        {"the autostart entry", root_ / "config" / "autostart" / "Teamloft.desktop",
         "Teamloft.desktop.tmp", [this] { return text_of(autostart_.enable()); },
         autostart_.entry_text()},
    };
  }

  // The answer of `reader` in a bounded child, or why the child was stopped.
  static std::string bounded_answer(const Reader& reader) {
    const auto child = run_in_bounded_child(reader.answer);
    return child.answer();
  }

  // Declared first, so that root_ can be initialised from it and the folder object outlives the
  // members below.
  testing::ScratchFolder scratch_{"teamloft-planted"};
  const fs::path root_ = scratch_.path();
  // Created in the constructor's body, after the environment variables are set.
  std::unique_ptr<platform::headless::HeadlessApp> shell_;
  collaboration::CollaborationState state_;
  platform::AutostartManager autostart_{"Teamloft", {"--start-in-tray"}, "/usr/bin/teamloft"};
};

TEST_F(PlantedFilesTest, EveryReaderReadsThroughALinkAndRefusesWhatIsNotAFileAtOnce) {
  struct Plant {
    std::string what;
    std::function<void(const fs::path& at)> make;
    bool too_large;
  };
  // One pipe outside the readers' folders, shared by all of them. Nothing opens its other end, so
  // a plain blocking open for reading would wait on it.
  const fs::path pipe_elsewhere = root_ / "outside" / "pipe";
  ASSERT_EQ(::mkfifo(pipe_elsewhere.c_str(), 0600), 0);
  const Plant plants[] = {
      {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, false},
      {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
       false},
      {"a link to a pipe", [&](const fs::path& at) { fs::create_symlink(pipe_elsewhere, at); },
       false},
      {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }, false},
      {"a 1.5 GB file",
       [](const fs::path& at) {
         // resize_file needs an existing file. Growing an empty one leaves a hole on file systems
         // that support it, so the size costs hardly any disk space.
         put(at, "");
         fs::resize_file(at, 1'500'000'000);
       },
       true},
  };
  for (const auto& reader : readers()) {
    // The reader finds its own file where the plants go, and the same file linked into place
    // from another folder.
    put(reader.file, reader.good_content);
    // Shows that the path is the one the reader uses. Without it a wrong path could pass below,
    // since an answer such as "stable" or "false" may also stand for a file that is not there.
    EXPECT_EQ(bounded_answer(reader), reader.good_answer) << reader.name;
    fs::remove(reader.file);
    const fs::path linked = root_ / "outside" / "linked";
    put(linked, reader.good_content);
    fs::create_symlink(linked, reader.file);
    EXPECT_EQ(bounded_answer(reader), reader.good_answer) << reader.name << " through a link";
    for (const auto& plant : plants) {
      // Removes a link itself and not its target, so /dev/zero and the shared pipe stay; a folder
      // goes with its contents.
      fs::remove_all(reader.file);
      fs::create_directories(reader.file.parent_path());
      plant.make(reader.file);
      // For the autostart entry, a folder must give "false" and the 1.5 GB file the "File too
      // large" error.
      EXPECT_EQ(bounded_answer(reader), plant.too_large ? reader.too_large : reader.refused)
          << reader.name << " with " << plant.what;
    }
    fs::remove_all(reader.file);
  }
}

TEST_F(PlantedFilesTest, EveryWriterReplacesWhatStandsAtItsTemporaryName) {
  struct Plant {
    std::string what;
    std::function<void(const fs::path& at)> make;
  };
  // Must never come into being: a writer that opened the dangling link for creation would make
  // this file.
  const fs::path missing = root_ / "outside" / "not-there";
  const Plant plants[] = {
      {"a link to another file", [&](const fs::path& at) { fs::create_symlink(victim(), at); }},
      {"a link to nothing yet", [&](const fs::path& at) { fs::create_symlink(missing, at); }},
      {"a pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
  };
  for (const auto& writer : writers()) {
    for (const auto& plant : plants) {
      // Clears the previous round's result as well, so a file found afterwards was written in this
      // round.
      fs::remove_all(writer.file.parent_path());
      fs::create_directories(writer.file.parent_path());
      const fs::path temporary = writer.file.parent_path() / writer.temporary;
      plant.make(temporary);
      // Bounded because opening a pipe for writing waits until somebody reads from it.
      const auto child = run_in_bounded_child(writer.write);
      const std::string answer = child.answer();
      const std::string where = writer.name + " with " + plant.what;
      EXPECT_EQ(answer, "ok") << where;
      EXPECT_EQ(bytes_of(victim()), "victim") << where;
      EXPECT_FALSE(fs::exists(fs::symlink_status(missing))) << where;
      // symlink_status looks at the name itself. If the planted link had been renamed into place,
      // following it could still show a regular file.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(writer.file))) << where;
      EXPECT_EQ(bytes_of(writer.file), writer.content) << where;
      // The temporary name must be gone too, whether it held the plant or the writer's own file.
      EXPECT_FALSE(fs::exists(fs::symlink_status(temporary))) << where;
    }
  }
}

}  // namespace
}  // namespace teamloft
