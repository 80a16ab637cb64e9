/*
 * Checks the plugin:path commands in two parts: operations that work on the text of a path alone,
 * and the lookup of well-known folders from the environment. Calls go through a headless app with
 * one window. The folder test builds its own home and config directories and points the
 * environment at them, so the result does not depend on the machine's settings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/webview/app.h"
#include "platform/webview/base_directories.h"
#include "platform/webview/builtin_commands.h"
#include "platform/webview/headless/headless_app.h"

namespace platform {
namespace {

using headless::HeadlessBackend;

// Sets no access authority, unlike the shell of the built-in command tests, and its path calls are
// answered all the same.
struct PathShell : headless::HeadlessApp {
  PathShell() : HeadlessApp(context()) {
    register_builtin_commands(*app);
    EXPECT_TRUE(open("main"));
  }
  static AppContext context() {
    AppContext context;
    context.identifier = "com.example.teamloft";
    return context;
  }
  headless::PageReply call(const std::string& key, Json args) {
    return backend->invoke_and_wait("main", key, std::move(args)).value();
  }
};

TEST(PathCommands, LexicalOperations) {
  PathShell shell;
  struct Case {
    const char* key;
    Json args;
    bool ok;
    Json expected;
  };
  // A null `expected` means that only ok is checked. Join treats later pieces as relative: a, /b
  // and ../c give a/b/../c, which is a/c. Resolve starts again at each absolute piece, so /z
  // discards /x/y and the result is /z/w. Basename strips the extension with or without its dot.
  const Case cases[] = {
      {"plugin:path|normalize", Json{{"path", "/a/./b/../c//d"}}, true, "/a/c/d"},
      {"plugin:path|normalize", Json{{"path", ""}}, true, "."},
      {"plugin:path|join", Json{{"paths", {"a", "/b", "", "../c"}}}, true, "a/c"},
      {"plugin:path|join", Json{{"paths", Json::array()}}, true, "."},
      {"plugin:path|join", Json{{"paths", {"a", 1}}}, false, nullptr},
      {"plugin:path|resolve", Json{{"paths", {"/x", "y", "/z", "w/"}}}, true, "/z/w"},
      {"plugin:path|dirname", Json{{"path", "/a/b/c.txt"}}, true, "/a/b"},
      {"plugin:path|dirname", Json{{"path", "/a/b/"}}, true, "/a"},
      {"plugin:path|dirname", Json{{"path", "c.txt"}}, false, "The path has no parent folder."},
      {"plugin:path|extname", Json{{"path", "/a/b/c.tar.gz"}}, true, "gz"},
      {"plugin:path|extname", Json{{"path", "/a/b/c"}}, false, "The path has no extension."},
      {"plugin:path|basename", Json{{"path", "/a/b/c.txt"}}, true, "c.txt"},
      {"plugin:path|basename", Json{{"path", "/a/b/c.txt"}, {"ext", ".txt"}}, true, "c"},
      {"plugin:path|basename", Json{{"path", "/a/b/c.txt"}, {"ext", "txt"}}, true, "c"},
      {"plugin:path|basename", Json{{"path", "/"}}, false, "The path has no file name."},
      {"plugin:path|is_absolute", Json{{"path", "/a"}}, true, true},
      {"plugin:path|is_absolute", Json{{"path", "a/b"}}, true, false},
      {"plugin:path|is_absolute", Json::object(), false,
       "command plugin:path|is_absolute missing required key path"},
  };
  for (const auto& c : cases) {
    auto reply = shell.call(c.key, c.args);
    EXPECT_EQ(reply.ok, c.ok) << c.key << " " << c.args.dump() << " " << reply.json_text;
    if (!c.expected.is_null()) {
      EXPECT_EQ(reply.value(), c.expected) << c.key << c.args.dump();
    }
  }
}

// Sets an environment variable for the length of a scope and puts the former state back at the
// end, also when a test returns early.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    // Copied into a string before setenv, which may invalidate the pointer from getenv. An unset
    // variable leaves old_ empty, so the destructor removes it again instead of leaving it set to
    // an empty value.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object. The tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PathCommands, FoldersFollowTheXdgSettings) {
  const auto root = std::filesystem::temp_directory_path() / "tl-path-test";
  std::filesystem::create_directories(root / "config");
  {
    // The inner block closes the stream, so the file is fully written before any lookup reads it.
    std::ofstream dirs(root / "config" / "user-dirs.dirs");
    dirs << "# written by a test\nXDG_DOWNLOAD_DIR=\"$HOME/Fetched\"\n";
  }
  ScopedEnvironment home("HOME", (root / "home").string());
  ScopedEnvironment config("XDG_CONFIG_HOME", (root / "config").string());
  // A relative value is ignored, so the data folders are expected under .local/share in the home
  // folder.
  ScopedEnvironment data("XDG_DATA_HOME", "relative/ignored");
  ScopedEnvironment no_music("XDG_MUSIC_DIR", "");
  const std::string h = (root / "home").string();
  const std::string c = (root / "config").string();

  struct Case {
    int directory;
    const char* path;
    bool ok;
    std::string expected;
  };
  // The file names only the download folder, with $HOME expanded, hence h + "/Fetched"; Desktop
  // falls back to its usual name under home. Two errors are kept apart: a known number without a
  // folder here, such as 1, and a number outside the known ones, such as 0 or 24.
  const Case cases[] = {
      {13, nullptr, true, c + "/com.example.teamloft"},
      {13, "update-channel.json", true, c + "/com.example.teamloft/update-channel.json"},
      {15, nullptr, true, h + "/.local/share/com.example.teamloft"},
      {17, nullptr, true, h + "/.local/share/com.example.teamloft/logs"},
      {21, nullptr, true, h},
      {7, nullptr, true, h + "/Fetched"},
      {18, nullptr, true, h + "/Desktop"},
      {1, nullptr, false, "This folder is not available on this system."},
      {11, nullptr, false, "This folder is not available on this system."},
      {0, nullptr, false, "Unknown folder 0."},
      {24, nullptr, false, "Unknown folder 24."},
  };
  PathShell shell;
  for (const auto& c : cases) {
    Json args{{"directory", c.directory}};
    // Left out when there is none, so the plain folder is asked for and not a join with an empty
    // path.
    if (c.path) args["path"] = c.path;
    auto reply = shell.call("plugin:path|resolve_directory", args);
    EXPECT_EQ(reply.ok, c.ok) << c.directory << " " << reply.json_text;
    EXPECT_EQ(reply.value(), c.expected) << c.directory;
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace platform
