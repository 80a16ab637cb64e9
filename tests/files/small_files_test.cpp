// Small files read under a cap and replaced whole, against whatever can stand at a name: pipes,
// devices and links among them. Each case runs in a bounded child, so that a reader that blocks
// on a pipe or reads a device without end fails here instead of hanging the run.
#include "platform/files/small_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/files/scratch_files.h"
#include "tests/fixtures/bounded_child.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using teamloft::testing::bytes_of;
using teamloft::testing::put;
using teamloft::testing::run_in_bounded_child;

// Flattens the answer to one string, the form in which the child hands it back. The "read " prefix
// keeps an empty file ("read ") apart from a missing one ("missing").
std::string describe(const FileRead& read) {
  switch (read.outcome) {
    case ReadOutcome::Read:
      return "read " + read.bytes;
    case ReadOutcome::Missing:
      return "missing";
    case ReadOutcome::NotAFile:
      return "not a file";
    case ReadOutcome::TooLarge:
      return "too large";
    case ReadOutcome::Failed:
      return "failed " + read.system_text;
  }
  // Reached for an outcome with no case above. No row expects this text, so such an outcome fails
  // its row.
  return "?";
}

// Googletest builds a new fixture for each test, so each starts with an empty root that holds just
// the folder "outside", where the targets of links are kept.
class SmallFilesTest : public ::testing::Test {
 protected:
  SmallFilesTest() { fs::create_directories(root_ / "outside"); }

  // The answer of the reader in a bounded child, or why the child was stopped.
  std::string read_bounded(const fs::path& path, std::size_t limit) {
    // The read happens in the child, while the files were made beforehand by the test process.
    const auto child =
        run_in_bounded_child([&] { return describe(read_small_file(path.string(), limit)); });
    return child.answer();
  }

  teamloft::testing::ScratchFolder scratch_{"teamloft-small-files"};
  // Must stay below scratch_: members are initialised in the order of declaration, and this one
  // copies the path of the folder scratch_ has made.
  const fs::path root_ = scratch_.path();
};

// Each row makes one thing at a name of its own and reads it under the row's cap. Links are
// followed, so the answer depends on what stands at their end. The cap is inclusive: with a cap of
// 8, "12345678" is read and "123456789" is too large.
TEST_F(SmallFilesTest, OnlyARegularFileWithinTheCapIsRead) {
  struct Case {
    std::string what;
    std::function<fs::path(const fs::path& at)> make;  // makes the thing at `at`, gives the path
    std::size_t limit;
    std::string expected;
  };
  // The inner lambda takes the bytes by value, because it is stored in the table and called long
  // after this outer call has ended.
  const auto file = [](std::string bytes) {
    return [bytes](const fs::path& at) {
      put(at, bytes);
      return at;
    };
  };
  // The target need not exist when the link is made, which the row with a link to nothing relies
  // on.
  const auto link_to = [](fs::path target) {
    return [target](const fs::path& at) {
      fs::create_symlink(target, at);
      return at;
    };
  };
  // Nobody opens the other end, so a plain blocking open for reading would wait forever; the
  // reader has to refuse the pipe without that wait.
  const auto fifo = [](const fs::path& at) {
    ::mkfifo(at.c_str(), 0600);
    return at;
  };
  const fs::path pipe_elsewhere = root_ / "outside" / "pipe";
  const fs::path file_elsewhere = root_ / "outside" / "names";
  ::mkfifo(pipe_elsewhere.c_str(), 0600);
  // The middle of a chain of two links: the row's own link leads here, and this one leads to the
  // regular file "names", whose content "linked" must come back.
  const fs::path link_elsewhere = root_ / "outside" / "names-link";
  // Nine bytes against the row's cap of 8, so the size that counts is the target's and not that of
  // the link.
  const fs::path large_elsewhere = root_ / "outside" / "large";
  put(file_elsewhere, "linked");
  fs::create_symlink(file_elsewhere, link_elsewhere);
  put(large_elsewhere, "123456789");
  const Case cases[] = {
      {"a regular file", file("abc"), 8, "read abc"},
      {"an empty file", file(""), 8, "read "},
      {"a file of exactly the cap", file("12345678"), 8, "read 12345678"},
      {"a file one byte over the cap", file("123456789"), 8, "too large"},
      {"nothing", [](const fs::path& at) { return at; }, 8, "missing"},
      {"a pipe", fifo, 8, "not a file"},
      {"a link to /dev/zero", link_to("/dev/zero"), 8, "not a file"},
      {"a link to a pipe", link_to(pipe_elsewhere), 8, "not a file"},
      {"a link to a link to a regular file", link_to(link_elsewhere), 8, "read linked"},
      {"a link to a regular file over the cap", link_to(large_elsewhere), 8, "too large"},
      {"a link to nothing", link_to(root_ / "outside" / "absent"), 8, "missing"},
      {"a link to itself",
       [](const fs::path& at) {
         // Resolving this name never ends at a file, and the system gives up with an error. The
         // reader must report that as "not a file", not as a failure.
         fs::create_symlink(at, at);
         return at;
       },
       8, "not a file"},
      {"a folder",
       [](const fs::path& at) {
         fs::create_directory(at);
         return at;
       },
       8, "not a file"},
      {"a socket",
       [](const fs::path& at) {
         // Binding creates the socket's name in the folder, and closing the descriptor does not
         // remove it, so the name is still there for the reader.
         const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The address starts zeroed and at most all but its last byte is filled, so the path
         // stays zero-terminated. The scratch path has to fit, or the socket would be bound at a
         // shortened name.
         at.string().copy(address.sun_path, sizeof address.sun_path - 1);
         ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
         ::close(listener);
         return at;
       },
       8, "not a file"},
      {"a file where a folder belongs",
       [&](const fs::path& at) {
         // The path goes on below a regular file. The system's error for this differs from that
         // for an absent name, and the row expects "not a file" rather than "missing".
         put(at, "x");
         return at / "inner";
       },
       8, "not a file"},
      {"a 1.5 GB file",
       [](const fs::path& at) {
         put(at, "");
         // Growing an empty file this way usually leaves a hole, so the row needs hardly any disk
         // space. The cap here is 4 << 20, which is 4194304 bytes.
         fs::resize_file(at, 1'500'000'000);
         return at;
       },
       4 << 20, "too large"},
      // The kernel's files report no size: the cap is enforced by the read itself.
      {"a kernel file within the cap", [](const fs::path&) { return fs::path("/proc/self/stat"); },
       4096, "read"},
      {"a kernel file over the cap", [](const fs::path&) { return fs::path("/proc/self/stat"); }, 5,
       "too large"},
      {"a name too long",
       [](const fs::path& at) { return at.parent_path() / std::string(300, 'n'); }, 8,
       "failed File name too long"},
  };
  // Numbers the names case-0, case-1 and so on, so no row finds what an earlier one left.
  int index = 0;
  for (const auto& c : cases) {
    const fs::path path = c.make(root_ / ("case-" + std::to_string(index++)));
    const std::string answer = read_bounded(path, c.limit);
    // A bare "read" marks rows whose content can't be known beforehand. "read " has 5 characters,
    // so a longer answer proves that at least one byte came back.
    if (c.expected == "read") {
      EXPECT_TRUE(answer.starts_with("read ") && answer.size() > 5) << c.what << ": " << answer;
    } else {
      EXPECT_EQ(answer, c.expected) << c.what;
    }
  }
}

// The new content goes to a temporary name first and is then renamed over the file. Each row
// plants something at that name, and the replacement must succeed without touching what the
// planted thing leads to.
TEST_F(SmallFilesTest, AReplacementNeverWritesThroughWhatStandsAtTheTemporaryName) {
  struct Case {
    std::string what;
    std::function<void(const fs::path& temporary)> plant;
  };
  const fs::path victim = root_ / "outside" / "victim";
  const fs::path missing_victim = root_ / "outside" / "not-there";
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}},
      {"a link to another file", [&](const fs::path& at) { fs::create_symlink(victim, at); }},
      {"a link to nothing yet",
       [&](const fs::path& at) { fs::create_symlink(missing_victim, at); }},
      {"a pipe", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }},
      {"a leftover temporary file", [](const fs::path& at) { put(at, "stale and longer"); }},
  };
  for (const auto& c : cases) {
    const fs::path folder = root_ / "settings";
    // Clears the previous row's result; a planted link is removed itself, not followed.
    fs::remove_all(folder);
    fs::create_directories(folder);
    put(folder / "settings.json", "old");
    // Written again for each row, so damage done in one row is not reported by the next.
    put(victim, "victim");
    c.plant(folder / "settings.json.tmp");
    // Opening a pipe for writing can block while it has no reader, so the bounded child is needed
    // here too.
    const auto child = run_in_bounded_child([&] {
      const auto replaced =
          replace_file((folder / "settings.json").string(), "settings.json.tmp", "new");
      return replaced ? std::string("ok") : replaced.error_text();
    });
    // Checked first, because the output says nothing about the replacement if the child was
    // stopped.
    ASSERT_TRUE(child.finished) << c.what << ": " << child.failure;
    EXPECT_EQ(child.output, "ok") << c.what;
    EXPECT_EQ(bytes_of(victim), "victim") << c.what;
    EXPECT_FALSE(fs::exists(fs::symlink_status(missing_victim))) << c.what;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "settings.json"))) << c.what;
    EXPECT_EQ(bytes_of(folder / "settings.json"), "new") << c.what;
    // symlink_status looks at the name itself. Following it would make a leftover dangling link
    // look absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "settings.json.tmp"))) << c.what;
    // The expected mode is 0600. The old file and the leftover were made with the stream's default
    // mode, so this also shows that neither of them was reused.
    EXPECT_EQ(fs::status(folder / "settings.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << c.what;
  }
}

// The rename puts the new file in place of the link, so the file the link led to keeps its
// content.
TEST_F(SmallFilesTest, ALinkAtTheFileItselfIsReplacedNotWrittenThrough) {
  const fs::path victim = root_ / "outside" / "victim";
  put(victim, "victim");
  fs::create_symlink(victim, root_ / "settings.json");
  ASSERT_TRUE(replace_file((root_ / "settings.json").string(), "settings.json.tmp", "new"));
  EXPECT_EQ(bytes_of(victim), "victim");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root_ / "settings.json")));
  EXPECT_EQ(bytes_of(root_ / "settings.json"), "new");
}

TEST_F(SmallFilesTest, AFailedWriteKeepsTheOldFileAndLeavesTheTemporaryBesideIt) {
  put(root_ / "settings.json", "old");
  // The child may write files of at most 2 bytes: the write fails part-way.
  const auto child = run_in_bounded_child([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit are both 2 bytes. Of the 9 bytes in "new bytes" the first 2 fit and the
    // rest fails. The signal for passing the limit would end the process by default, so it is
    // ignored to let the write return an error. Both settings stay within the child.
    const rlimit small{2, 2};
    ::setrlimit(RLIMIT_FSIZE, &small);
    const auto replaced =
        replace_file((root_ / "settings.json").string(), "settings.json.tmp", "new bytes");
    return replaced ? std::string("ok") : replaced.error_text();
  });
  ASSERT_TRUE(child.finished) << child.failure;
  EXPECT_EQ(child.output, "File too large");
  EXPECT_EQ(bytes_of(root_ / "settings.json"), "old");
  // The two bytes that fitted are still there: a failed write does not clear the temporary away.
  EXPECT_EQ(bytes_of(root_ / "settings.json.tmp"), "ne");
}

// A file can't be renamed over a folder, so the write succeeds and the last step fails. The folder
// inside shows that nothing was removed to make room.
TEST_F(SmallFilesTest, AFailedRenameKeepsTheOldFileAndTheNewContentBesideIt) {
  fs::create_directories(root_ / "settings.json" / "blocker");
  const auto replaced =
      replace_file((root_ / "settings.json").string(), "settings.json.tmp", "new");
  ASSERT_FALSE(replaced);
  EXPECT_EQ(replaced.error_text(), "Is a directory");
  EXPECT_TRUE(fs::is_directory(root_ / "settings.json" / "blocker"));
  EXPECT_EQ(bytes_of(root_ / "settings.json.tmp"), "new");
}

// Requests that must be refused: the temporary name has to be a plain name, different from the
// file's own, with no folder standing there, and the file's folder must already exist since it is
// not created.
TEST_F(SmallFilesTest, WhatCannotBeCleared) {
  struct Case {
    std::string what;
    std::string path;
    std::string temporary;
    std::string expected;
  };
  fs::create_directories(root_ / "folder-at-temporary.tmp" / "inside");
  const Case cases[] = {
      {"a folder at the temporary name", (root_ / "folder-at-temporary").string(),
       "folder-at-temporary.tmp", "Is a directory"},
      {"a temporary name with a folder", (root_ / "a").string(), "../a.tmp", "Invalid argument"},
      {"a temporary name equal to the file's", (root_ / "a").string(), "a", "Invalid argument"},
      {"a missing folder", (root_ / "none" / "a").string(), "a.tmp", "No such file or directory"},
  };
  for (const auto& c : cases) {
    const auto replaced = replace_file(c.path, c.temporary, "new");
    ASSERT_FALSE(replaced) << c.what;
    EXPECT_EQ(replaced.error_text(), c.expected) << c.what;
  }
  // The refusal left the folder and its content alone, and no file was made at the target.
  EXPECT_TRUE(fs::is_directory(root_ / "folder-at-temporary.tmp" / "inside"));
  EXPECT_FALSE(fs::exists(root_ / "folder-at-temporary"));
}

}  // namespace
}  // namespace platform
