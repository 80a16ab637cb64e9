/*
 * Tests how the chosen update channel is stored, read back and located. The file holds either a
 * plain JSON string or a record with a channel, the previous channel and a version. A record
 * describes a switch: its channel is in force once that version is running, and until then the
 * previous one is. Getting the channel turns a record into the plain form, while setting it writes
 * a temporary file and renames it into place. The environment variables set by the fixture decide
 * the folder, so several tests change them before asking again.
 */
#include "src/update_channels/update_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/update_channels/settings_fixture.h"

namespace teamloft::updates {
namespace {

using platform::Json;
using testing::UpdateSettingsFixture;

constexpr const char* kBeta = "beta-0123456789abcdef";
constexpr const char* kOtherBeta = "beta-fedcba9876543210";
constexpr const char* kCallWindow = "call-4b0c2f7e-0000-4000-8000-000000000001";

TEST(ChannelId, ValidIdsAreStableOrBetaWithSixteenLowerHexDigits) {
  struct Case {
    // A std::string and not a plain pointer, so that the last case keeps the zero byte after
    // stable. The match has to cover all seven bytes and not stop at a terminator.
    std::string text;
    bool valid;
  } const cases[] = {
      {"stable", true},
      {kBeta, true},
      {"beta-0000000000000000", true},
      {"beta-0123456789ABCDEF", false},
      {"beta-0123456789abcdeF", false},
      {"Beta-0123456789abcdef", false},
      {"beta-0123456789abcde", false},
      {"beta-0123456789abcdef0", false},
      {"beta-0123456789abcdeg", false},
      {"beta-0123456789abcdef ", false},
      {" stable", false},
      {"Stable", false},
      {"STABLE", false},
      {"stabl", false},
      {"stablex", false},
      {"beta-", false},
      {"", false},
      {std::string("stable\0", 7), false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_valid_channel_id(c.text), c.valid) << c.text;
}

// A plain string counts if it is a valid id. A record gives its channel when its version equals
// the running 0.1.228 and its previous channel otherwise; a version that is missing or is a number
// counts as different. Whatever the rule picks must be a valid id, or the answer is stable.
TEST(EffectiveChannel, TheValueAndTheRunningVersionDecide) {
  struct Case {
    const char* value;
    const char* expected;
  } const cases[] = {
      {"null", "stable"},
      {"true", "stable"},
      {"3", "stable"},
      {"[\"beta-0123456789abcdef\"]", "stable"},
      {"\"beta-0123456789abcdef\"", kBeta},
      {"\"beta-0123456789ABCDEF\"", "stable"},
      {"\"nonsense\"", "stable"},
      {R"({"channel":"beta-0123456789abcdef","previous":"beta-fedcba9876543210","version":"0.1.228"})",
       kBeta},
      {R"({"channel":"beta-0123456789abcdef","previous":"beta-fedcba9876543210","version":"0.1.229"})",
       kOtherBeta},
      {R"({"channel":"beta-0123456789abcdef","previous":"beta-fedcba9876543210","version":228})",
       kOtherBeta},
      {R"({"channel":"beta-0123456789abcdef","previous":"beta-fedcba9876543210"})", kOtherBeta},
      {R"({"channel":"beta-0123456789abcdef","version":"0.1.229"})", "stable"},
      {R"({"channel":"beta-0123456789abcdef","previous":7,"version":"0.1.229"})", "stable"},
      // The other member is never a fallback.
      {R"({"channel":"BETA","previous":"beta-fedcba9876543210","version":"0.1.228"})", "stable"},
      {R"({"previous":"beta-fedcba9876543210","version":"0.1.228"})", "stable"},
      {"{}", "stable"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(effective_channel(Json::parse(c.value), "0.1.228"), c.expected) << c.value;
  }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class UpdateSettingsCommands : public UpdateSettingsFixture {};

TEST_F(UpdateSettingsCommands, GetAnswersTheChannelInForceAndSettlesRecords) {
  struct Case {
    std::optional<std::string> file;  // nothing: no file
    const char* answer;
    std::optional<std::string> after;  // the file's bytes afterwards
  };
  // The version matches the one started below, so the switch has taken place and the new channel
  // is in force.
  const std::string record_done =
      R"({"channel":"beta-0123456789abcdef","previous":"beta-fedcba9876543210","version":"0.1.228"})";
  // 0.1.229 is not what runs, so the switch did not take place and the previous channel stays in
  // force.
  const std::string record_pending =
      R"({"channel":"beta-0123456789abcdef","previous":"beta-fedcba9876543210","version":"0.1.229"})";
  // Only JSON objects are settled into the plain form, even {}. Anything else that cannot be used
  // answers stable, but its bytes stay as they were. White space around the string is accepted; a
  // byte order mark or trailing text is not.
  const Case cases[] = {
      {std::nullopt, "stable", std::nullopt},
      {"\"beta-0123456789abcdef\"", kBeta, "\"beta-0123456789abcdef\""},
      {"\"beta-0123456789ABCDEF\"", "stable", "\"beta-0123456789ABCDEF\""},
      {"\"beta-0123456789abcdef \"", "stable", "\"beta-0123456789abcdef \""},
      {"\"beta-0123456789abcde\"", "stable", "\"beta-0123456789abcde\""},
      {"\"beta-0123456789abcdef0\"", "stable", "\"beta-0123456789abcdef0\""},
      {" \"beta-0123456789abcdef\"\r\n\t ", kBeta, " \"beta-0123456789abcdef\"\r\n\t "},
      {"\xEF\xBB\xBF\"beta-0123456789abcdef\"", "stable", "\xEF\xBB\xBF\"beta-0123456789abcdef\""},
      {"\"beta-0123456789abcdef\" x", "stable", "\"beta-0123456789abcdef\" x"},
      {"stable", "stable", "stable"},
      {"", "stable", ""},
      {"12", "stable", "12"},
      {"[]", "stable", "[]"},
      {"null", "stable", "null"},
      {record_done, kBeta, "\"beta-0123456789abcdef\""},
      {record_pending, kOtherBeta, "\"beta-fedcba9876543210\""},
      {R"({"channel":"beta-0123456789abcdef","previous":"beta-fedcba9876543210","version":228})",
       kOtherBeta, "\"beta-fedcba9876543210\""},
      {R"({"channel":"beta-0123456789abcdef","version":"0.1.229"})", "stable", "\"stable\""},
      {R"({"channel":"beta-0123456789abcdef","previous":"nope","version":"0.1.229"})", "stable",
       "\"stable\""},
      {R"({"channel":"beta-0123456789ABCDEF","previous":"beta-fedcba9876543210","version":"0.1.228"})",
       "stable", "\"stable\""},
      {"{}", "stable", "\"stable\""},
  };
  // One shell serves all the cases, so each answer has to come from the file as it is now and not
  // from an earlier read.
  start("0.1.228");
  for (const auto& c : cases) {
    std::filesystem::remove_all(settings_folder);
    if (c.file) write_settings(*c.file);
    auto answer = get_update_channel(app(), platform::Window(app(), "main"));
    ASSERT_TRUE(answer) << answer.error_text();
    EXPECT_EQ(*answer, c.answer) << (c.file ? *c.file : "(no file)");
    EXPECT_EQ(settings_bytes(), c.after) << (c.file ? *c.file : "(no file)");
    // Settling a record writes through the temporary file, which must be gone once the rename has
    // succeeded.
    EXPECT_FALSE(std::filesystem::exists(settings_folder / "update-channel.json.tmp"));
  }
}

TEST_F(UpdateSettingsCommands, SetWritesThePlainFormOrARecordWhole) {
  // Without a version the plain form is written and `previous` is ignored. With one, a record is
  // written.
  struct Case {
    std::string channel;
    std::optional<std::string> version;
    std::optional<std::string> previous;
    std::optional<std::string> error;
    std::optional<std::string> after;
  };
  // The previous channel falls back to stable when it is absent or invalid, as STABLE is here, but
  // an invalid channel is an error. The bytes are compared exactly, so the order channel,
  // previous, version is part of the expected form.
  const Case cases[] = {
      {"stable", std::nullopt, std::nullopt, std::nullopt, "\"stable\""},
      {kBeta, std::nullopt, "stable", std::nullopt, "\"beta-0123456789abcdef\""},
      {kBeta, "0.1.229-beta.1", "STABLE", std::nullopt,
       R"({"channel":"beta-0123456789abcdef","previous":"stable","version":"0.1.229-beta.1"})"},
      {kBeta, "0.1.229-beta.1", std::nullopt, std::nullopt,
       R"({"channel":"beta-0123456789abcdef","previous":"stable","version":"0.1.229-beta.1"})"},
      {"stable", "", kOtherBeta, std::nullopt,
       R"({"channel":"stable","previous":"beta-fedcba9876543210","version":""})"},
      // Only quotation marks, backslashes and control characters are escaped.
      {"stable", "caf\xC3\xA9 \"q\" \\ \x01\n/", "stable", std::nullopt,
       "{\"channel\":\"stable\",\"previous\":\"stable\",\"version\":\"caf\xC3\xA9 \\\"q\\\" \\\\ "
       "\\u0001\\n/\"}"},
      {"beta-", std::nullopt, std::nullopt, "Choose a published update channel.", std::nullopt},
      // A record that could not be read back is not written.
      {kBeta, std::string(64 * 1024, 'v'), std::nullopt, "Could not save update settings.",
       std::nullopt},
      {"beta-0123456789ABCDEF", "0.1.229", kBeta, "Choose a published update channel.",
       std::nullopt},
  };
  start();
  for (const auto& c : cases) {
    // Starts each case without a file, so the refused ones can show that nothing was written.
    std::filesystem::remove_all(settings_folder);
    auto answer = set_update_channel(app(), platform::Window(app(), "main"), c.channel, c.version,
                                     c.previous);
    if (c.error) {
      ASSERT_FALSE(answer) << c.channel;
      EXPECT_EQ(answer.error_text(), *c.error);
    } else {
      ASSERT_TRUE(answer) << answer.error_text();
      // Success carries no data: the command answers JSON null.
      EXPECT_TRUE(answer->is_null());
    }
    EXPECT_EQ(settings_bytes(), c.after) << c.channel;
  }
}

TEST_F(UpdateSettingsCommands, OnlyTheMainWindowMayUseThem) {
  start();
  // A record that the main window's get would settle into the plain form. Finding the same bytes
  // at the end shows that the refused get did not touch the file either.
  write_settings(R"({"channel":"beta-0123456789abcdef","version":"0.1.228"})");
  const platform::Window call(app(), kCallWindow);
  auto got = get_update_channel(app(), call);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error_text(), "Update settings are available in the main window.");
  auto set = set_update_channel(app(), call, "stable", std::nullopt, std::nullopt);
  ASSERT_FALSE(set);
  EXPECT_EQ(set.error_text(), "Update settings are available in the main window.");
  EXPECT_EQ(settings_bytes(), R"({"channel":"beta-0123456789abcdef","version":"0.1.228"})");
}

TEST_F(UpdateSettingsCommands, AFailedRenameKeepsTheOldSettingsAndTheTemporaryFile) {
  start();
  // A folder with content where the file belongs: the rename over it fails.
  std::filesystem::create_directories(file() / "blocker");
  auto answer =
      set_update_channel(app(), platform::Window(app(), "main"), kBeta, std::nullopt, std::nullopt);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error_text(), "Could not save update settings.");
  EXPECT_TRUE(std::filesystem::is_directory(file() / "blocker"));
  // The new settings are written out in full before the rename, so they are complete here although
  // the save failed.
  std::ifstream temporary(settings_folder / "update-channel.json.tmp");
  std::string bytes;
  std::getline(temporary, bytes);
  EXPECT_EQ(bytes, "\"beta-0123456789abcdef\"");
  // Reading a folder counts as no settings.
  auto got = get_update_channel(app(), platform::Window(app(), "main"));
  // An unreadable file is not an error for get, which falls back to stable, whereas set reports
  // its failure.
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, "stable");
}

TEST_F(UpdateSettingsCommands, TheFolderIsMadeOnTheFirstSave) {
  start();
  std::filesystem::remove_all(settings_folder);
  ::setenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR", (settings_folder / "a" / "b").c_str(), 1);
  // Two levels, a and b, are missing and both have to be made.
  ASSERT_TRUE(set_update_channel(app(), platform::Window(app(), "main"), "stable", std::nullopt,
                                 std::nullopt));
  EXPECT_TRUE(std::filesystem::exists(settings_folder / "a" / "b" / "update-channel.json"));
}

TEST_F(UpdateSettingsCommands, WhereTheFileLives) {
  start();
  // The location is worked out anew on each call, so the changes to the environment below take
  // effect without a restart.
  auto location = update_settings_path(app());
  ASSERT_TRUE(location);
  EXPECT_EQ(location->file, (settings_folder / "update-channel.json").string());
  // The folder was named by the variable, so it is not marked private. The per-process folder
  // further down is.
  EXPECT_FALSE(location->private_folder);

  // Set but empty: the bare file name, resolved against the current folder.
  ::setenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR", "", 1);
  location = update_settings_path(app());
  ASSERT_TRUE(location);
  EXPECT_EQ(location->file, "update-channel.json");

  // Unset: a folder of this process in the temporary folder.
  ::unsetenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR");
  ::setenv("TMPDIR", folder.c_str(), 1);
  location = update_settings_path(app());
  ::unsetenv("TMPDIR");
  ASSERT_TRUE(location);
  // The process id in the name keeps test processes that run at the same time out of each other's
  // settings.
  EXPECT_EQ(location->file,
            (folder / ("teamloft-update-channel-test-" + std::to_string(::getpid())) /
             "update-channel.json")
                .string());
  EXPECT_TRUE(location->private_folder);

  // A normal instance: the application's config folder.
  ::unsetenv("QUARRYLIGHT_CREDENTIAL_TARGET");
  ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  location = update_settings_path(app());
  ::unsetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(location);
  // The folder below XDG_CONFIG_HOME is named after the identifier that app_context() sets.
  EXPECT_EQ(location->file,
            (folder / "config" / "com.quarrylight.desktop" / "update-channel.json").string());
}

TEST_F(UpdateSettingsCommands, AnUnresolvableConfigFolderFailsBothCommands) {
  ::unsetenv("QUARRYLIGHT_CREDENTIAL_TARGET");
  // Without an identifier the shell cannot name the application's config folder.
  shell.emplace(platform::AppContext{});
  // No window has been opened in this new shell. The window check goes by the label, so the
  // commands get past it and fail on the folder.
  const platform::Window main(app(), "main");
  auto got = get_update_channel(app(), main);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error_text(), "Could not read update settings.");
  // Set gives the message about reading as well, because finding the path fails before there is
  // anything to save.
  auto set = set_update_channel(app(), main, "stable", std::nullopt, std::nullopt);
  ASSERT_FALSE(set);
  EXPECT_EQ(set.error_text(), "Could not read update settings.");
}

TEST_F(UpdateSettingsCommands, TheTemporaryFolderOfATestInstanceIsPrivate) {
  start();
  ::unsetenv("QUARRYLIGHT_TEST_UPDATE_CHANNEL_DIR");
  ::setenv("TMPDIR", folder.c_str(), 1);
  const auto own = folder / ("teamloft-update-channel-test-" + std::to_string(::getpid()));
  const platform::Window main(app(), "main");

  // The first save creates the folder, with the mode checked below.
  ASSERT_TRUE(set_update_channel(app(), main, kBeta, std::nullopt, std::nullopt));
  struct stat info {};
  // lstat looks at the entry itself, so a link in its place would not pass for the folder it
  // points to.
  ASSERT_EQ(::lstat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(*get_update_channel(app(), main), kBeta);

  // Someone put a link there instead: it is neither read nor written through.
  std::filesystem::remove_all(own);
  std::filesystem::create_directories(folder / "elsewhere");
  // The file behind the link holds a valid beta, so an answer of stable shows that the link was
  // not followed.
  std::ofstream(folder / "elsewhere" / "update-channel.json") << "\"beta-0123456789abcdef\"";
  std::filesystem::create_directory_symlink(folder / "elsewhere", own);
  EXPECT_EQ(*get_update_channel(app(), main), "stable");
  // Reading falls back quietly, but saving must fail: the caller would otherwise believe that the
  // choice was kept.
  auto set = set_update_channel(app(), main, "stable", std::nullopt, std::nullopt);
  ASSERT_FALSE(set);
  EXPECT_EQ(set.error_text(), "Could not save update settings.");
  std::ifstream in(folder / "elsewhere" / "update-channel.json");
  std::string bytes;
  std::getline(in, bytes);
  // The refused save asked for stable, so finding the beta here shows that nothing was written
  // through the link.
  EXPECT_EQ(bytes, "\"beta-0123456789abcdef\"");

  // A folder that others may write to is not private either.
  std::filesystem::remove(own);
  // The mode is set in a separate step because the umask would normally take write permission away
  // from a newly made folder.
  std::filesystem::create_directory(own);
  ::chmod(own.c_str(), 0777);
  EXPECT_FALSE(set_update_channel(app(), main, "stable", std::nullopt, std::nullopt));
  ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace teamloft::updates
