/*
 * Runs the clean-up of updater download folders on a throwaway directory tree and judges it by
 * which folder names are left. A fixture test lays out folders under `temp`, calls the blocking
 * function or the page command, and compares `remaining()` with what should survive. Both globals
 * next to the replaced fstatat are armed by a single test and disarmed by the hook itself. The
 * command test relies on a flag that lasts as long as the process, so its calls have to stay in
 * the order written.
 */
#include "src/lib/download_cleanup.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "platform/webview/headless/headless_app.h"
#include "tests/collaboration/run_task.h"

// The system's fstatat, except that an entry can be made to vanish just before it is looked at:
// the moment between a listing and the inspection of what it named.
namespace {
// The name is what the caller hands to fstatat, so it is a bare entry name relative to the folder
// descriptor, while the path is the full one used for deletion. An empty name means that no entry
// is due to vanish.
std::string vanishing_name;
std::string vanishing_path;
}  // namespace

// Having the same C name and signature, this definition is found before the C library's own, and
// RTLD_NEXT then looks up the next one in the search order, which does the real work.
extern "C" int fstatat(int folder, const char* path, struct stat* info, int flags) {
  using Real = int (*)(int, const char*, struct stat*, int);
  static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fstatat"));
  // The comparison is on the whole string, so a call that names the entry by its full path passes
  // straight through.
  if (!vanishing_name.empty() && vanishing_name == path) {
    // Both globals are emptied before the deletion starts, because remove_all may call fstatat
    // itself and would otherwise match the name again from inside this function.
    const std::string doomed = std::exchange(vanishing_path, {});
    vanishing_name.clear();
    std::filesystem::remove_all(doomed);
  }
  // After a deletion this call fails with ENOENT, which is what the caller would see if another
  // process had removed the entry.
  return real(folder, path, info, flags);
}

namespace teamloft {
namespace {

namespace fs = std::filesystem;

// One folder of the temporary folder, as the test lays it out.
struct Layout {
  std::string name;
  std::vector<std::string> files;       // created with a few bytes each
  std::vector<std::string> subfolders;  // created empty
};

// The version goes in exactly as spelled: "00.1.227" gives "Teamloft-00.1.227-installer.exe",
// which matches the spelling in its folder's name.
std::string installer(const std::string& version) {
  return "Teamloft-" + version + "-installer.exe";
}

// Builds a folder that the clean-up accepts: download("0.1.225", "a") is
// "Teamloft-0.1.225-updater-a" holding the installer and its ".sig". Without the signature it
// holds the installer alone, which is accepted too.
Layout download(const std::string& version, const std::string& suffix, bool with_signature = true) {
  Layout layout{"Teamloft-" + version + "-updater-" + suffix, {installer(version)}, {}};
  if (with_signature) layout.files.push_back(installer(version) + ".sig");
  return layout;
}

// Each test gets a root of its own with two siblings: `temp` is the folder to be cleaned,
// `outside` holds things that links lead to or from.
class DownloadCleanup : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "teamloft-cleanup-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer it is given, so `root` may be taken from
    // `pattern` only after this call.
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    root = pattern;
    temp = root / "tmp";
    outside = root / "outside";
    fs::create_directories(temp);
    fs::create_directories(outside);
  }
  // remove_all deletes a symbolic link itself and does not follow it, so the links made by the
  // tests are harmless here.
  void TearDown() override { fs::remove_all(root); }

  void lay_out(const std::vector<Layout>& layouts) {
    for (const auto& layout : layouts) {
      fs::create_directories(temp / layout.name);
      // Each file holds exactly five bytes, on which the byte count checked later depends. The
      // temporary stream closes at the end of the statement, so no file is still open when the
      // clean-up runs.
      for (const auto& file : layout.files) std::ofstream(temp / layout.name / file) << "bytes";
      for (const auto& folder : layout.subfolders)
        fs::create_directories(temp / layout.name / folder);
    }
  }
  // Lists top-level names of every kind, plain files and links included. The set makes the result
  // independent of the order in which the directory is read.
  std::set<std::string> remaining() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp)) names.insert(entry.path().filename());
    return names;
  }

  fs::path root, temp, outside;
};

// The version text comes back as spelled, leading zeros included. Refused are an empty suffix, a
// suffix with "_" or "-", a fourth number, a pre-release or build part, and 18446744073709551616,
// which is 2^64 and so one more than 64 unsigned bits can hold.
TEST(DownloadNames, OnlyExactNamesAreRecognised) {
  struct Case {
    std::string name;
    std::optional<std::string> version_text;
  } const cases[] = {
      {"Teamloft-0.1.227-updater-a", "0.1.227"},
      {"Teamloft-00.1.227-updater-Zz9", "00.1.227"},
      {"Teamloft-0.1.1-updater-a-updater-b", std::nullopt},  // suffix "a-updater-b"
      {"Teamloft-0.1.1-updater-", std::nullopt},
      {"Teamloft-0.1.1-updater-a_b", std::nullopt},
      {"Teamloft-0.1.1.4-updater-a", std::nullopt},
      {"Teamloft-v0.1.1-updater-a", std::nullopt},
      {"teamloft-0.1.1-updater-a", std::nullopt},
      {"Teamloft-0.2.0-beta.1-updater-a", std::nullopt},
      {"Teamloft-0.1.1+x-updater-a", std::nullopt},
      {"Teamloft-0.1.1", std::nullopt},
      {"Teamloft-18446744073709551616.0.0-updater-a", std::nullopt},
      {"Teamloft-0.1.1-updater-\xC3\xA9", std::nullopt},
      {"Teamloft-0.1.\xFF-updater-a", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_download_folder_name(c.name);
    EXPECT_EQ(parsed ? std::optional(parsed->version_text) : std::nullopt, c.version_text)
        << c.name;
  }
  // Parsing drops the leading zeros, so "00.1.227" and "0.1.227" are the same version even though
  // their folders have different names.
  EXPECT_EQ(parse_version("01.2.3"), (VersionTriple{1, 2, 3}));
  EXPECT_FALSE(parse_version("1.2.3-beta.1"));
  EXPECT_FALSE(parse_version("1.2"));
  EXPECT_FALSE(parse_version("1..3"));
}

// With 0.1.228 running, 0.1.227 is the newest older version and all three of its folders stay,
// "00.1.227" among them. Of the well-formed older ones only 0.1.225 and 0.1.226 go.
TEST_F(DownloadCleanup, KeepsCurrentNewerAndTheNewestOlderVersion) {
  lay_out({
      download("0.1.225", "a"),
      download("0.1.226", "b", /*with_signature=*/false),
      download("0.1.227", "a"),
      download("0.1.227", "b"),
      download("00.1.227", "c"),
      download("0.1.228", "a"),
      download("0.1.230", "a"),
      // Not recognised by name, though old and well formed inside.
      {"Teamloft-0.1.1-updater-", {installer("0.1.1")}, {}},
      {"Teamloft-0.1.1-updater-a_b", {installer("0.1.1")}, {}},
      {"Teamloft-0.1.1.4-updater-a", {installer("0.1.1.4")}, {}},
      {"Teamloft-v0.1.1-updater-a", {installer("v0.1.1")}, {}},
      {"teamloft-0.1.1-updater-a", {installer("0.1.1")}, {}},
      download("0.2.0-beta.1", "a"),
      // Recognised by name, not by contents.
      {"Teamloft-0.1.100-updater-extra", {installer("0.1.100"), "notes.txt"}, {}},
      {"Teamloft-0.1.101-updater-sig", {installer("0.1.101") + ".sig"}, {}},
      {"Teamloft-0.1.102-updater-sub", {installer("0.1.102")}, {"inner"}},
      {"Teamloft-0.1.103-updater-dir", {}, {installer("0.1.103")}},
      {"Teamloft-0.1.104-updater-wrong", {installer("0.1.105")}, {}},
  });
  std::ofstream(temp / "Teamloft-0.1.106-updater-file") << "a file, not a folder";

  // A linked download folder and a linked installer: neither is touched, nor what they point to.
  fs::create_directories(outside / "target");
  // The target holds a correctly named installer of an old version, so it is the link alone that
  // keeps this folder from being removed.
  std::ofstream(outside / "target" / installer("0.1.107")) << "keep me";
  fs::create_directory_symlink(outside / "target", temp / "Teamloft-0.1.107-updater-link");
  std::ofstream(outside / "precious.exe") << "keep me too";
  fs::create_directories(temp / "Teamloft-0.1.108-updater-x");
  fs::create_symlink(outside / "precious.exe",
                     temp / "Teamloft-0.1.108-updater-x" / installer("0.1.108"));

  // Taken after the plain file and the links are in place, so that the comparison below covers
  // them as well.
  const auto before = remaining();
  auto summary = cleanup_updater_downloads_blocking(temp.string(), {0, 1, 228});
  ASSERT_TRUE(summary) << summary.error_text();
  EXPECT_EQ(summary->folders_removed, 2u);
  EXPECT_EQ(summary->bytes_removed, 3u * 5u);  // two files of the first, one of the second

  auto expected = before;
  expected.erase("Teamloft-0.1.225-updater-a");
  expected.erase("Teamloft-0.1.226-updater-b");
  EXPECT_EQ(remaining(), expected);
  // `remaining()` sees only `temp`, so the targets of the links need checks of their own.
  EXPECT_TRUE(fs::exists(outside / "target" / installer("0.1.107")));
  EXPECT_TRUE(fs::exists(outside / "precious.exe"));
  EXPECT_TRUE(fs::is_symlink(temp / "Teamloft-0.1.108-updater-x" / installer("0.1.108")));
}

// The newest older version is kept even when no folder of the running version exists.
TEST_F(DownloadCleanup, OnlyOlderVersions) {
  lay_out({download("0.1.200", "a"), download("0.1.100", "a")});
  ASSERT_TRUE(cleanup_updater_downloads_blocking(temp.string(), {0, 1, 228}));
  EXPECT_EQ(remaining(), (std::set<std::string>{"Teamloft-0.1.200-updater-a"}));
}

TEST_F(DownloadCleanup, ATemporaryFolderReachedThroughALinkIsLeftAlone) {
  lay_out({download("0.1.100", "a"), download("0.1.200", "a")});
  fs::create_directory_symlink(temp, outside / "linked-tmp");
  // The system resolves the second path by following the link to `temp`, going up to `root` and
  // down into "tmp" again. It ends at the real folder and is refused all the same.
  for (const auto& path : {outside / "linked-tmp", outside / "linked-tmp" / ".." / "tmp"}) {
    EXPECT_FALSE(cleanup_updater_downloads_blocking(path.string(), {0, 1, 228})) << path;
  }
  EXPECT_FALSE(cleanup_updater_downloads_blocking("relative/tmp", {0, 1, 228}));
  EXPECT_EQ(remaining().size(), 2u);
}

TEST_F(DownloadCleanup, AnEntryThatVanishesAfterTheListingIsSkipped) {
  lay_out({download("0.1.100", "a"), download("0.1.101", "gone"), download("0.1.200", "a")});
  // Armed only after the layout is complete, so that the hook can fire on nothing but the
  // clean-up's own calls.
  vanishing_name = "Teamloft-0.1.101-updater-gone";
  vanishing_path = (temp / vanishing_name).string();
  auto summary = cleanup_updater_downloads_blocking(temp.string(), {0, 1, 228});
  // Only the hook clears the name, so an empty one proves that the entry vanished in the middle of
  // the clean-up.
  EXPECT_TRUE(vanishing_name.empty()) << "the entry was never looked at";
  ASSERT_TRUE(summary) << summary.error_text();
  // Only 0.1.100 counts; the folder that vanished is gone too but was not removed by the clean-up.
  EXPECT_EQ(summary->folders_removed, 1u);
  EXPECT_EQ(remaining(), (std::set<std::string>{"Teamloft-0.1.200-updater-a"}));
}

// A child process of the test, ended and reaped when the test ends.
class Child {
 public:
  // `argv` points into the strings of `args`, which therefore must live until posix_spawn returns.
  // The first argument is also the path of the program, so at least one is needed.
  explicit Child(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    EXPECT_EQ(::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ), 0);
  }
  ~Child() { end(); }
  void end() {
    // kill with a pid of 0 would signal the test's whole process group. The check also lets the
    // destructor run after an explicit `end()`.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

// A program that runs for a while, as the installer of a download that is being installed.
fs::path copy_running_program(const fs::path& to) {
  // `lay_out` has already put a small file under this name, hence the overwriting.
  fs::copy_file("/bin/sleep", to, fs::copy_options::overwrite_existing);
  return to;
}

TEST_F(DownloadCleanup, AFolderInUseStaysAndTheRestGoOn) {
  lay_out({download("0.1.100", "run"), download("0.1.101", "read"), download("0.1.102", "a"),
           download("0.1.200", "a")});
  // An installer still running from its folder, and one another program has open for reading.
  const auto running =
      copy_running_program(temp / "Teamloft-0.1.100-updater-run" / installer("0.1.100"));
  // posix_spawn returns once the child has started the program.
  Child installation({running.string(), "60"});
  std::ifstream reader(temp / "Teamloft-0.1.101-updater-read" / installer("0.1.101"));
  ASSERT_TRUE(reader);

  auto summary = cleanup_updater_downloads_blocking(temp.string(), {0, 1, 228});
  ASSERT_TRUE(summary) << summary.error_text();
  EXPECT_EQ(summary->folders_removed, 1u);
  EXPECT_EQ(remaining(),
            (std::set<std::string>{"Teamloft-0.1.100-updater-run", "Teamloft-0.1.101-updater-read",
                                   "Teamloft-0.1.200-updater-a"}));
  EXPECT_TRUE(fs::exists(running));

  // Once the installation has ended and the reader let go, they are old downloads like any other.
  installation.end();
  reader.close();
  // The blocking function can run again in the same process; the once-only rule belongs to the
  // command.
  ASSERT_TRUE(cleanup_updater_downloads_blocking(temp.string(), {0, 1, 228}));
  EXPECT_EQ(remaining(), (std::set<std::string>{"Teamloft-0.1.200-updater-a"}));
}

TEST_F(DownloadCleanup, FoldersOfOtherUsersAreLeftAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder away needs root";
  lay_out({download("0.1.100", "a"), download("0.1.200", "a")});
  // Only the folder changes hands, not the files in it, so the folder's owner is enough to keep
  // it.
  ASSERT_EQ(::chown((temp / "Teamloft-0.1.100-updater-a").c_str(), 65534, 65534), 0);
  ASSERT_TRUE(cleanup_updater_downloads_blocking(temp.string(), {0, 1, 228}));
  EXPECT_EQ(remaining().size(), 2u);
}

// The process-wide once-only flag makes the command's rules one story, told in order.
TEST_F(DownloadCleanup, TheCommandRunsOncePerProcessFromMainOnly) {
  lay_out({download("0.1.100", "a"), download("0.1.200", "a")});
  ::setenv("TMPDIR", temp.c_str(), 1);
  // Every call builds a new shell, so whatever carries over between calls is state of the process.
  // A refused call answers null just like a successful one, which is why the flag and the folders
  // are checked instead.
  auto call = [&](const char* version, const char* label) {
    platform::AppContext context;
    context.version = version;
    platform::headless::HeadlessApp shell(context);
    auto answer = testing::run_task(
        [&] { return cleanup_update_downloads(*shell.app, platform::Window(*shell.app, label)); });
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->is_null());
  };

  call("0.1.228", "call-4b0c2f7e-0000-4000-8000-000000000001");
  EXPECT_FALSE(download_cleanup_started());
  ::setenv("QUARRYLIGHT_CREDENTIAL_TARGET", "QuarryLight/Test/cleanup", 1);
  call("0.1.228", "main");
  ::unsetenv("QUARRYLIGHT_CREDENTIAL_TARGET");
  EXPECT_FALSE(download_cleanup_started());
  call("0.1.229-beta.2", "main");
  EXPECT_FALSE(download_cleanup_started());
  EXPECT_EQ(remaining().size(), 2u);

  call("0.1.228", "main");
  EXPECT_TRUE(download_cleanup_started());
  // Answered only once the clean-up has ended.
  EXPECT_EQ(remaining(), (std::set<std::string>{"Teamloft-0.1.200-updater-a"}));

  // 0.1.50 is older than the kept 0.1.200, so a second clean-up would remove it; two remaining
  // folders show that none ran.
  lay_out({download("0.1.50", "a")});
  call("0.1.228", "main");
  EXPECT_EQ(remaining().size(), 2u);
  ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace teamloft
