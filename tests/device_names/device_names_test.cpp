// Saved device names in a private data folder: who may read and write, every refusal, the file's
// exact bytes and limits, and writes that never damage the file they replace.
#include "src/desktop/device_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/webview/headless/headless_app.h"
#include "src/lib/dispatcher.h"

namespace teamloft {
namespace {

namespace fs = std::filesystem;

// Already in the canonical form, lower case with hyphens and no braces. file() builds the expected
// path straight from this text, so another spelling here would point the tests at a file that is
// never created.
const std::string kUser = "0f8fad5b-d9cb-469f-a165-70867728950e";
const std::string kService = "https://teamloft.example";
const std::string kCall = "call-7c9e6679-7425-40de-944b-e07fc1f90ae7";

// The identifier becomes a folder name below XDG_DATA_HOME, so it must stay equal to the middle
// part of folder().
platform::AppContext test_context() {
  platform::AppContext context;
  context.identifier = "org.teamloft.test";
  return context;
}

// Gives each test an empty data folder, a shell with windows and a signed-in session. Most tests
// go through call(), which runs the function directly with state_ and writes_; the two that use
// the dispatcher reach the same session through the app.
class DeviceNamesTest : public ::testing::Test {
 protected:
  DeviceNamesTest() {
    // The test's name keeps the folders of different tests apart. The seed can repeat between
    // runs, so whatever an earlier run left under the same name is removed first.
    data_home_ = fs::temp_directory_path() /
                 ("teamloft-device-names-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data_home_);
    fs::create_directories(data_home_);
    setenv("XDG_DATA_HOME", data_home_.c_str(), 1);
    // Commands sent through the dispatcher bring no state of their own. Handing the app this
    // object lets them see the session that sign_in sets.
    app().manage(state_);
    for (const auto& label :
         {std::string("main"), kCall, std::string("meeting-x"), std::string("mention-notice")}) {
      EXPECT_TRUE(shell_.open(label));
    }
    sign_in(kService);
  }
  ~DeviceNamesTest() override { fs::remove_all(data_home_); }

  platform::App& app() { return *shell_.app; }
  // The base address is also the key under which names are saved, so signing in with another base
  // switches to another entry of the same account's file. The result of lock() lasts only for this
  // statement, before a later call needs the state.
  void sign_in(const std::string& base) {
    state_->lock()->current_session = collaboration::Session{base, "tok", std::nullopt};
  }
  fs::path folder() const { return data_home_ / "org.teamloft.test" / "device-names"; }
  // The user must be given in canonical form; a braced or upper-case id would name a path that the
  // code does not use.
  fs::path file(const std::string& user = kUser) const { return folder() / (user + ".json"); }

  // Without names this is a read; with names, even an empty map, it is a write. The window is made
  // from the label alone, so labels that were never opened can be tried too.
  platform::Result<std::optional<DeviceNames>> call(const std::string& label,
                                                    std::optional<DeviceNames> names = std::nullopt,
                                                    const std::string& user = kUser) {
    return desktop_device_names_with(app(), platform::Window(app(), label), user, names, *state_,
                                     writes_);
  }
  // "null", the object as JSON, or "error <text>".
  std::string text_of(const platform::Result<std::optional<DeviceNames>>& result) {
    if (!result) return "error " + result.error_text();
    // Keeps two cases apart: no entry for this service gives "null", while a saved entry without
    // names gives "{}".
    return *result ? platform::write_json(platform::Json(**result)) : "null";
  }

  // A missing file reads as an empty string, so a before-and-after comparison also works before
  // the first write, but cannot tell a missing file from an empty one.
  std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Bypasses the code under test, so the folder may not exist yet. The stream is a temporary: it
  // is flushed and closed at the end of its statement, before the next read.
  void put_file(const std::string& bytes) {
    fs::create_directories(folder());
    std::ofstream(file(), std::ios::binary) << bytes;
  }

  fs::path data_home_;
  platform::headless::HeadlessApp shell_{test_context()};
  std::shared_ptr<collaboration::CollaborationState> state_ =
      std::make_shared<collaboration::CollaborationState>();
  // Used by call() only. A test may replace replace_file here to make a write fail; dispatched
  // commands are not affected.
  DeviceNameWrites writes_ = system_device_name_writes();
};

TEST_F(DeviceNamesTest, TheWorkspaceWritesAndEveryCallOrMeetingWindowReads) {
  EXPECT_EQ(text_of(call("main")), "null");
  EXPECT_EQ(text_of(call("main", DeviceNames{{"cam-1", "Desk camera"}})),
            R"({"cam-1":"Desk camera"})");
  // The bare prefixes "call-" and "meeting-" are enough to read. No window with those two labels
  // is open, so the decision rests on the label's text.
  for (const std::string label : {"main", kCall.c_str(), "meeting-x", "call-", "meeting-"}) {
    EXPECT_EQ(text_of(call(label)), R"({"cam-1":"Desk camera"})") << label;
  }
}

TEST_F(DeviceNamesTest, OtherCallersAndWritesFromCallWindowsAreRefused) {
  const std::string refusal = "error Only the workspace can change saved device names.";
  const DeviceNames names{{"mic", "Headset"}};
  EXPECT_EQ(text_of(call(kCall, names)), refusal);
  EXPECT_EQ(text_of(call("meeting-x", names)), refusal);
  // "Main" shows that case matters, and "calls-x" that the hyphen belongs to the prefix. These
  // labels may not even read.
  for (const std::string label : {"mention-notice", "share-annotations", "Main", "calls-x"}) {
    EXPECT_EQ(text_of(call(label)), refusal) << label;
    EXPECT_EQ(text_of(call(label, names)), refusal) << label;
  }
  // The refusal comes before anything is created on disk.
  EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(DeviceNamesTest, SessionAccountAndServiceAreCheckedInOrder) {
  // Both the session and the account are wrong here, so the answer shows which check runs first.
  state_->lock()->current_session.reset();
  EXPECT_EQ(text_of(call("main", std::nullopt, "not-a-uuid")),
            "error Sign in to load device settings.");
  sign_in(kService);
  EXPECT_EQ(text_of(call("main", std::nullopt, "not-a-uuid")), "error Invalid account.");
  // A trailing space is refused, not trimmed.
  EXPECT_EQ(text_of(call("main", std::nullopt, kUser + " ")), "error Invalid account.");

  // The address up to and including the last slash has 25 characters, so 2023 letters bring it to
  // exactly 2048, the longest accepted base. One more letter in the table below makes 2049, which
  // is refused.
  const std::string long_base = "https://teamloft.example/" + std::string(2048 - 25, 'a');
  ASSERT_EQ(long_base.size(), 2048u);
  const std::vector<std::pair<std::string, std::string>> services = {
      {"ftp://teamloft.example", "error Invalid service."},
      {"teamloft.example", "error Invalid service."},
      {long_base + "a", "error Invalid service."},
      {long_base, "null"},
      {"http://127.0.0.1:8080", "null"},
  };
  for (const auto& [base, expected] : services) {
    sign_in(base);
    // The account is checked before the service.
    EXPECT_EQ(text_of(call("main", std::nullopt, "not-a-uuid")), "error Invalid account.") << base;
    EXPECT_EQ(text_of(call("main")), expected) << base;
  }
}

TEST_F(DeviceNamesTest, ABrokenConnectionLockHasItsSentence) {
  // The session and the account are both valid, so the sentence can only come from the broken
  // lock.
  state_->mark_broken();
  EXPECT_EQ(text_of(call("main")), "error Connection is busy.");
}

TEST_F(DeviceNamesTest, TheFileIsNamedByTheCanonicalAccountId) {
  // The same account as kUser, in upper case and braces. The write must land in the canonical
  // file, and the urn form below must read it back.
  const std::string braced = "{0F8FAD5B-D9CB-469F-A165-70867728950E}";
  ASSERT_TRUE(call("main", DeviceNames{{"k", "v"}}, braced));
  EXPECT_TRUE(fs::exists(file()));
  EXPECT_EQ(text_of(call(kCall, std::nullopt, "urn:uuid:0f8fad5b-d9cb-469f-a165-70867728950e")),
            R"({"k":"v"})");
  // One entry in the folder means that no spelling got a file of its own and no temporary file
  // stayed behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
}

TEST_F(DeviceNamesTest, TheFileIsCompactSortedJsonOfEveryService) {
  ASSERT_TRUE(call("main", DeviceNames{{"speaker", "Desk"}, {"Mic", "Headset \"2\""}, {"", ""}}));
  sign_in("http://localhost:3000");
  ASSERT_TRUE(call("main", DeviceNames{{"cam", "Caf\u00e9"}}));
  // Both levels are sorted by bytes: "http:" comes before "https:" because the colon sorts before
  // "s", and "Mic" before "speaker" because capitals come first. The accented letter stays as
  // UTF-8 rather than an escape, and the second write keeps the first service's entry.
  EXPECT_EQ(file_bytes(file()),
            "{\"http://localhost:3000\":{\"cam\":\"Caf\u00e9\"},"
            "\"https://teamloft.example\":{\"\":\"\",\"Mic\":\"Headset \\\"2\\\"\",\"speaker\":"
            "\"Desk\"}}");
  EXPECT_FALSE(fs::exists(folder() / (kUser + ".tmp")));
}

TEST_F(DeviceNamesTest, AWriteReplacesTheServicesWholeEntry) {
  ASSERT_TRUE(call("main", DeviceNames{{"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(text_of(call("main", DeviceNames{{"c", "3"}})), R"({"c":"3"})");
  // An empty map is saved as an entry; it does not delete the service, so the read after it gives
  // "{}" and not "null".
  EXPECT_EQ(text_of(call("main", DeviceNames{})), "{}");
  EXPECT_EQ(text_of(call("main")), "{}");
}

TEST_F(DeviceNamesTest, NamesAreLimitedInCountAndBytes) {
  std::string two_byte;
  for (int i = 0; i < 512; ++i) two_byte += "\u00e9";  // 1024 bytes, 512 characters
  DeviceNames hundred;
  for (int i = 0; i < 100; ++i) hundred["device-" + std::to_string(i)] = "name";
  DeviceNames hundred_and_one = hundred;
  hundred_and_one["one-more"] = "name";

  struct Case {
    DeviceNames names;
    bool accepted;
  };
  // Pairs at and just over each limit: 1024 bytes for a key, 1024 bytes for a name and 100 names
  // in one write.
  const std::vector<Case> cases = {
      {{{"k", std::string(1024, 'n')}}, true},
      {{{"k", std::string(1025, 'n')}}, false},
      {{{"k", two_byte}}, true},
      {{{"k", two_byte + "a"}}, false},  // 1025 bytes in 513 characters
      {{{std::string(1024, 'k'), "n"}}, true},
      {{{std::string(1025, 'k'), "n"}}, false},
      {hundred, true},
      {hundred_and_one, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The cases share one file. A refused case must leave what the last accepted one wrote: case 1
    // must find the 1024-byte name of case 0 untouched.
    const auto before = file_bytes(file());
    auto result = call("main", cases[i].names);
    if (cases[i].accepted) {
      EXPECT_TRUE(result) << "case " << i;
    } else {
      EXPECT_EQ(text_of(result), "error Invalid device names.") << "case " << i;
      EXPECT_EQ(file_bytes(file()), before) << "case " << i;
    }
  }
}

TEST_F(DeviceNamesTest, AnAccountKeepsAtMostSixteenServices) {
  for (int i = 0; i < 16; ++i) {
    sign_in("https://s" + std::to_string(i) + ".teamloft.example");
    ASSERT_TRUE(call("main", DeviceNames{{"k", std::to_string(i)}})) << i;
  }
  const auto full = file_bytes(file());
  sign_in("https://s16.teamloft.example");
  EXPECT_EQ(text_of(call("main", DeviceNames{{"k", "16"}})), "error Too many saved services.");
  EXPECT_EQ(file_bytes(file()), full);
  // Reading for a service that has no entry is no error, even when the account is full.
  EXPECT_EQ(text_of(call("main")), "null");
  // This service already has an entry, so the write replaces it and the count stays at sixteen.
  sign_in("https://s3.teamloft.example");
  EXPECT_EQ(text_of(call("main", DeviceNames{{"k", "three"}})), R"({"k":"three"})");
}

TEST_F(DeviceNamesTest, AFileOfAnotherShapeBlocksReadsAndWrites) {
  // The file must be one JSON object of objects whose values are strings, with nothing after it.
  // An empty file is unreadable too, unlike a missing one, which reads as "null".
  const std::vector<std::string> contents = {
      "[]",
      R"({"https://teamloft.example":{"k":1}})",
      R"({"https://teamloft.example":{"k":{"nested":"v"}}})",
      R"({"https://teamloft.example":["k"]})",
      R"({"https://teamloft.example":{"k":"v"}} trailing)",
      "",
      "\"text\"",
  };
  for (const auto& content : contents) {
    put_file(content);
    EXPECT_EQ(text_of(call(kCall)), "error Saved device names are unreadable.") << content;
    EXPECT_EQ(text_of(call("main", DeviceNames{{"k", "v"}})),
              "error Saved device names are unreadable.")
        << content;
    // The refused write must not replace content that could not be understood.
    EXPECT_EQ(file_bytes(file()), content);
  }
}

TEST_F(DeviceNamesTest, AnOversizedFileBlocksReadsAndWrites) {
  std::string at_limit = R"({"https://teamloft.example":{"k":"v"}})";
  // Spaces after a JSON value are allowed, so the padded file still parses at exactly 2 000 000
  // bytes and one more space tests the size alone.
  at_limit.resize(2'000'000, ' ');
  put_file(at_limit);
  EXPECT_EQ(text_of(call("main")), R"({"k":"v"})");
  put_file(at_limit + " ");
  EXPECT_EQ(text_of(call("main")), "error Saved device names are too large.");
  EXPECT_EQ(text_of(call("main", DeviceNames{{"k", "w"}})),
            "error Saved device names are too large.");
  // The write is refused because of the file already there, although its own content would be only
  // a few dozen bytes.
  EXPECT_EQ(fs::file_size(file()), 2'000'001u);
}

TEST_F(DeviceNamesTest, NewContentOverTheLimitIsNotWritten) {
  // Each service's entry takes about 205 kB: nine fit in 2 000 000 bytes, ten do not.
  DeviceNames large;
  // Each pair takes 1024 + 1024 bytes plus quotes, colon and comma, about 2054, so a hundred make
  // about 205 400. Nine services come to about 1.85 million bytes and ten to about 2.05 million.
  // Count and lengths sit exactly at their own limits, and ten services are fewer than sixteen, so
  // only the file's size can refuse the last write.
  for (int i = 0; i < 100; ++i) {
    std::string key = "device-" + std::to_string(i);
    key.resize(1024, 'k');
    large[key] = std::string(1024, 'n');
  }
  for (int i = 0; i < 9; ++i) {
    sign_in("https://s" + std::to_string(i) + ".teamloft.example");
    ASSERT_TRUE(call("main", large)) << i;
  }
  const auto before = file_bytes(file());
  EXPECT_GT(before.size(), 1'800'000u);
  sign_in("https://s9.teamloft.example");
  EXPECT_EQ(text_of(call("main", large)), "error Saved device names are too large.");
  EXPECT_EQ(file_bytes(file()), before);
  EXPECT_FALSE(fs::exists(folder() / (kUser + ".tmp")));
}

TEST_F(DeviceNamesTest, OtherReadFailuresGiveTheSystemsText) {
  // A data folder whose name the system refuses: the read fails with the system's own words.
  const auto long_home = data_home_ / std::string(300, 'd');
  // Changed after the shell was built, and still effective: the data folder is looked up at each
  // call.
  setenv("XDG_DATA_HOME", long_home.c_str(), 1);
  EXPECT_EQ(text_of(call("main")), "error File name too long");
  EXPECT_EQ(text_of(call("main", DeviceNames{{"k", "v"}})), "error File name too long");
}

TEST_F(DeviceNamesTest, AnInterruptedWriteLeavesTheOldFileWhole) {
  ASSERT_TRUE(call("main", DeviceNames{{"k", "old"}}));
  const auto old = file_bytes(file());
  // The temporary file is written, then the rename never happens (as when the process dies).
  writes_.replace_file = [this](const std::string&, std::string_view temporary,
                                std::string_view bytes) {
    // The folder exists because the first write made it. The temporary name arrives without a
    // path, so it is joined to the folder here.
    std::ofstream(folder() / std::string(temporary), std::ios::binary) << bytes;
    return platform::Result<void>(platform::error("Interrupted system call"));
  };
  EXPECT_EQ(text_of(call("main", DeviceNames{{"k", "new"}})), "error Interrupted system call");
  EXPECT_EQ(file_bytes(file()), old);
  // The new content got as far as the temporary file, yet the read below ignores it and returns
  // the old names.
  EXPECT_EQ(file_bytes(folder() / (kUser + ".tmp")), R"({"https://teamloft.example":{"k":"new"}})");
  EXPECT_EQ(text_of(call("main")), R"({"k":"old"})");

  // The other kind of failure: nothing is written at all, and the system's text still reaches the
  // caller.
  writes_.replace_file = [](const std::string&, std::string_view, std::string_view) {
    return platform::Result<void>(platform::error("No space left on device"));
  };
  EXPECT_EQ(text_of(call("main", DeviceNames{{"k", "newer"}})), "error No space left on device");
  EXPECT_EQ(file_bytes(file()), old);

  // A later write replaces the leftover temporary file and then the file.
  writes_ = system_device_name_writes();
  EXPECT_EQ(text_of(call("main", DeviceNames{{"k", "new"}})), R"({"k":"new"})");
  EXPECT_FALSE(fs::exists(folder() / (kUser + ".tmp")));
}

// Through the dispatcher as the page calls it: arguments by key, the reply's JSON.
TEST_F(DeviceNamesTest, ThePageCommandTakesUserIdAndNames) {
  app().set_command_handler(dispatch_command);
  auto reply = shell_.backend->invoke_and_wait(
      "main", "desktop_device_names",
      {{"userId", kUser}, {"names", {{"zeta", "Z"}, {"alpha", "A"}}}});
  ASSERT_TRUE(reply && reply->ok) << (reply ? reply->json_text : "no reply");
  EXPECT_EQ(reply->json_text, R"({"alpha":"A","zeta":"Z"})");
  // A null for names means a read, the same as leaving the key out.
  reply = shell_.backend->invoke_and_wait("main", "desktop_device_names",
                                          {{"userId", kUser}, {"names", nullptr}});
  ASSERT_TRUE(reply && reply->ok);
  EXPECT_EQ(reply->json_text, R"({"alpha":"A","zeta":"Z"})");
  // A number as a device name makes the whole command fail.
  reply = shell_.backend->invoke_and_wait("main", "desktop_device_names",
                                          {{"userId", kUser}, {"names", {{"k", 1}}}});
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok);
}

// The page writes and reads at once, without waiting for the write's answer: the read always
// sees the write, as the calls are delivered in that order.
TEST_F(DeviceNamesTest, AReadSentRightAfterAWriteSeesIt) {
  app().set_command_handler(dispatch_command);
  int stale_reads = 0;
  for (int round = 0; round < 50; ++round) {
    // A new name each round makes a late write visible: the read would return the previous round's
    // name, or nothing in round 0.
    const std::string name = "camera " + std::to_string(round);
    auto write = shell_.backend->invoke("main", "desktop_device_names",
                                        {{"userId", kUser}, {"names", {{"cam", name}}}});
    // Sent from another window before the main loop has run for the write's answer, so only the
    // order of delivery puts the write first.
    auto read = shell_.backend->invoke(kCall, "desktop_device_names", {{"userId", kUser}});
    ASSERT_TRUE(shell_.backend->run_until([&] { return *write && *read; }));
    ASSERT_TRUE((*write)->ok && (*read)->ok) << (*read)->json_text;
    // Counted rather than asserted, so the remaining rounds still run and the final number shows
    // how often the order failed.
    stale_reads += (*read)->value() != platform::Json{{"cam", name}};
  }
  EXPECT_EQ(stale_reads, 0);
}

}  // namespace
}  // namespace teamloft
