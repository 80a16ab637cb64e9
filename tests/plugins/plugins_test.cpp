/*
 * Covers how a second start passes its arguments to the running program, how a link among them
 * reaches the main window, and how the autostart entry is written, read and switched. Each start
 * is a headless app with a SingleInstancePlugin of the same name; adding the plugin either makes
 * that app the running one or hands its arguments over through a socket. The tests then run the
 * first app's loop until its callback has fired. TempHome has to come before anything that uses
 * the XDG folders, because it sets them through the process-wide environment.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <barrier>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/plugins/autostart.h"
#include "platform/plugins/deep_link.h"
#include "platform/plugins/single_instance.h"
#include "platform/webview/headless/headless_app.h"
#include "src/lib/command_line.h"
#include "src/lib/launch_at_startup.h"
#include "src/lib/window_events.h"

namespace teamloft {
namespace {

namespace fs = std::filesystem;
using platform::headless::HeadlessBackend;

// A private folder for config and runtime files, set as the XDG folders for one test.
struct TempHome {
  TempHome() {
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/teamloft-plugins.XXXXXX";
    root = mkdtemp(pattern);
    fs::permissions(root, fs::perms::owner_all);
    // Only the path is set; the config folder itself does not exist yet.
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
  }
  // The variables stay set to the removed folder, so a test that needs these folders makes its own
  // TempHome.
  ~TempHome() { fs::remove_all(root); }
  fs::path root;
};

// The workspace window, hidden, with its page listening for deep links.
struct Shell : platform::headless::HeadlessApp {
  // The window starts hidden so that a test can tell when it is shown, and the page subscribes
  // first so that a link announced later has a listener.
  Shell() {
    EXPECT_TRUE(open("main", "index.html", /*visible=*/false));
    EXPECT_TRUE(backend->invoke_and_wait("main", "plugin:event|listen",
                                         {{"event", platform::kDeepLinkEvent}, {"handler", 9}}));
  }
};

platform::RecordJson deep_link_settings() {
  platform::RecordJson settings;
  settings["desktop"]["schemes"] = platform::RecordJson::array({"teamloft"});
  return settings;
}

TEST(SingleInstance, SecondStartHandsItsArgumentsToTheRunningOne) {
  TempHome home;
  Shell running;
  std::vector<std::string> received;
  std::string folder;
  auto first = std::make_unique<platform::SingleInstancePlugin>(
      "test.instance", std::vector<std::string>{"teamloft"},
      [&](platform::App&, const std::vector<std::string>& args, const std::string& cwd) {
        received = args;
        folder = cwd;
      });
  // Taken before the move, since the app owns the plugin from then on; it stays usable as long as
  // the app keeps the plugin.
  auto* first_plugin = first.get();
  ASSERT_TRUE(running.app->add_plugin(std::move(first)));
  EXPECT_FALSE(first_plugin->handed_off());

  Shell second;
  // This start must hand over and never receive, so its callback fails the test.
  auto later = std::make_unique<platform::SingleInstancePlugin>(
      "test.instance", std::vector<std::string>{"/usr/bin/teamloft", "teamloft://open?x=1"},
      [](platform::App&, const std::vector<std::string>&, const std::string&) { FAIL(); });
  auto* later_plugin = later.get();
  ASSERT_TRUE(second.app->add_plugin(std::move(later)));
  EXPECT_TRUE(later_plugin->handed_off());

  ASSERT_TRUE(running.backend->run_until([&] { return !received.empty(); }));
  EXPECT_EQ(received, (std::vector<std::string>{"/usr/bin/teamloft", "teamloft://open?x=1"}));
  // Both starts live in this one process, so the folder handed over is the test's own working
  // directory.
  EXPECT_EQ(folder, fs::current_path().string());
  // The socket is a file named after the instance in the runtime folder, and other users get no
  // rights on it.
  EXPECT_EQ(fs::status(home.root / "test.instance").permissions() & fs::perms::others_all,
            fs::perms::none);
}

// A plugin that records what a second start handed over.
struct Instance {
  // The callback holds this, so an Instance must stay where it was built and not be copied or
  // moved.
  explicit Instance(std::vector<std::string> args = {"teamloft"}) {
    auto owned = std::make_unique<platform::SingleInstancePlugin>(
        "test.instance", std::move(args),
        [this](platform::App&, const std::vector<std::string>& received, const std::string&) {
          handed.push_back(received);
        });
    plugin = owned.get();
    pending = std::move(owned);
  }
  // Moves the plugin into the app, so it can be called only once. Being apart from the
  // constructor, it lets a test change the plugin first or run the start on a thread of its own.
  platform::Result<void> start() { return shell.app->add_plugin(std::move(pending)); }
  // Lets the program's loop deliver what arrived, until `count` starts have handed over.
  bool wait_for(std::size_t count) {
    return shell.backend->run_until([&] { return handed.size() >= count; });
  }
  Shell shell;
  platform::SingleInstancePlugin* plugin;
  std::unique_ptr<platform::SingleInstancePlugin> pending;
  std::vector<std::vector<std::string>> handed;
};

TEST(SingleInstance, ARuntimeFolderTooLongForASocketAddressStillGivesOneInstance) {
  TempHome home;
  // A Unix socket address holds 108 bytes of path on Linux; this folder's name alone takes 150.
  const fs::path folder = home.root / std::string(150, 'r');
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  Instance running;
  ASSERT_TRUE(running.start());
  EXPECT_FALSE(running.plugin->handed_off());
  Instance second({"teamloft", "teamloft://join/1"});
  ASSERT_TRUE(second.start());
  EXPECT_TRUE(second.plugin->handed_off());
  ASSERT_TRUE(running.wait_for(1));
  EXPECT_EQ(running.handed[0], (std::vector<std::string>{"teamloft", "teamloft://join/1"}));
}

TEST(SingleInstance, OfTwoFirstStartsAtOnceExactlyOneRuns) {
  TempHome home;
  for (int round = 0; round < 10; ++round) {
    // Every round gets a new, empty folder, so neither start finds a socket left by the round
    // before.
    setenv("XDG_RUNTIME_DIR", (home.root / ("round" + std::to_string(round))).c_str(), 1);
    fs::create_directory(getenv("XDG_RUNTIME_DIR"));
    Instance a, b;
    // Both threads wait here until the other has arrived, which brings the two starts as close
    // together as possible.
    std::barrier together(2);
    auto start = [&together](Instance& instance) {
      together.arrive_and_wait();
      EXPECT_TRUE(instance.start());
    };
    std::thread first(start, std::ref(a));
    std::thread second(start, std::ref(b));
    first.join();
    second.join();
    // Exactly one may have handed over: equal values would mean two running programs or none. Both
    // threads are joined by now, so the plugins can be read from here.
    ASSERT_NE(a.plugin->handed_off(), b.plugin->handed_off()) << "round " << round;
    Instance& running = a.plugin->handed_off() ? b : a;
    // The start that lost the race must also have delivered its arguments, not merely given up.
    ASSERT_TRUE(running.wait_for(1));
  }
}

TEST(SingleInstance, AStalledSecondStartIsCutOffAndBlocksNoLaterOne) {
  TempHome home;
  // A short time on the runtime's clock: the virtual clock would jump while a second start's
  // bytes are still on their way through the socket and cut off the start that is on time.
  constexpr auto kHandshakeTime = std::chrono::milliseconds(200);
  Instance running;
  running.plugin->set_handshake_timeout(kHandshakeTime);
  // Taken before the stalled connection exists, so the time measured at the end cannot come out
  // shorter than the handshake time.
  const auto started = platform::monotonic_now();
  ASSERT_TRUE(running.start());

  // A second start that connects and then says nothing.
  const int stalled = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = (home.root / "test.instance").string();
  // One byte less than the field, so the zero from the initialisation above still ends the path.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(connect(stalled, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(write(stalled, "\x05\x00", 2), 2);  // half of the length, then nothing

  // Starts while the stalled connection is still open, which shows that connections are not served
  // strictly one after another.
  Instance later({"teamloft", "--later"});
  ASSERT_TRUE(later.start());
  EXPECT_TRUE(later.plugin->handed_off());
  ASSERT_TRUE(running.wait_for(1));
  EXPECT_EQ(running.handed[0], (std::vector<std::string>{"teamloft", "--later"}));

  // The running instance closes the stalled connection once its handshake time is up.
  pollfd ready{stalled, POLLIN, 0};
  ASSERT_EQ(poll(&ready, 1, 10000), 1) << "the stalled connection was never closed";
  char byte = 0;
  // A read of 0 bytes is the end of the stream, so poll woke up for the close and not for data.
  EXPECT_EQ(read(stalled, &byte, 1), 0);
  EXPECT_GE(platform::monotonic_now() - started, kHandshakeTime);
  close(stalled);
}

TEST(SingleInstance, WithoutAUsableRuntimeFolderTheProgramRunsAloneAndSaysSo) {
  TempHome home;
  // This folder is never created, so there is no place for the socket.
  setenv("XDG_RUNTIME_DIR", (home.root / "missing").c_str(), 1);
  Instance alone;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(alone.start());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(alone.plugin->handed_off());
  EXPECT_EQ(said.rfind("Teamloft: starting without single-instance (", 0), 0u) << said;
  // One line break in the output means that the notice is a single line and nothing else was
  // printed.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

TEST(DeepLink, SecondStartLinkIsAnnouncedThenMainShown) {
  struct Case {
    std::vector<std::string> args;
    bool announced;
    bool shown;
  };
  // The scheme matches in either case, so "TEAMLOFT:org" counts as a link. With --start-in-tray
  // the link is not announced and the window stays hidden. A foreign scheme or plain text still
  // shows the window, but announces nothing.
  const std::vector<Case> cases{
      {{"teamloft", "teamloft://org/1?x=y"}, true, true},
      {{"teamloft", "TEAMLOFT:org"}, true, true},
      {{"teamloft", "teamloft://org/1", "--start-in-tray"}, false, false},
      {{"teamloft", "https://example.com/"}, false, true},
      {{"teamloft", "--start-in-tray"}, false, false},
      {{"teamloft"}, false, true},
      {{"teamloft", "not a link"}, false, true},
  };
  for (const auto& c : cases) {
    Shell shell;
    auto deep_link = std::make_unique<platform::DeepLinkPlugin>(deep_link_settings());
    auto* plugin = deep_link.get();
    ASSERT_TRUE(shell.app->add_plugin(std::move(deep_link)));
    // Called directly with each case's arguments, so no socket or second app is involved.
    on_second_instance(*shell.app, *plugin, c.args, "/");
    shell.backend->pump();
    auto* main = shell.backend->window("main");
    EXPECT_EQ(main->events.size(), c.announced ? 1u : 0u) << c.args.back();
    EXPECT_EQ(main->visible, c.shown) << c.args.back();
    EXPECT_EQ(plugin->current().has_value(), c.announced);
    if (c.announced) {
      EXPECT_EQ(main->events[0].event, "deep-link://new-url");
      // The event carries a JSON array holding the same link that the plugin keeps as its current
      // one.
      EXPECT_EQ(main->events[0].payload_json,
                platform::write_json(platform::Json::array({*plugin->current()})));
    }
  }
}

TEST(LaunchAtStartup, TestInstanceNames) {
  EXPECT_EQ(autostart_config(test_instance_from(nullptr))->app_name(), "Teamloft");
  // Only a value that starts with "QuarryLight/Test/", in this case and with the last slash, gets
  // a name of its own; the others fall back to "Teamloft". Letters, digits and hyphens are kept,
  // so "alpha beta_1" ends up as "alphabeta1".
  EXPECT_EQ(autostart_config(test_instance_from("QuarryLight/Test/"))->app_name(),
            "Teamloft Test QuarryLightTest");
  EXPECT_EQ(autostart_config(test_instance_from("QuarryLight/Test/alpha beta_1"))->app_name(),
            "Teamloft Test QuarryLightTestalphabeta1");
  EXPECT_EQ(autostart_config(test_instance_from("QuarryLight/Test"))->app_name(), "Teamloft");
  EXPECT_EQ(autostart_config(test_instance_from("quarrylight/Test/alpha"))->app_name(), "Teamloft");
  const std::string long_value = "QuarryLight/Test/" + std::string(200, 'x');
  const std::string name = sanitize_test_instance_name(long_value);
  // Of the 217 characters, dropping the two slashes leaves 215, and the cut at 100 keeps the 15 of
  // "QuarryLightTest" and 85 of the 200 x.
  EXPECT_EQ(name.size(), 100u);
  EXPECT_EQ(name, "QuarryLightTest" + std::string(85, 'x'));
  EXPECT_EQ(sanitize_test_instance_name("a/b c\xC3\xA9-9"), "abc-9");
  EXPECT_EQ(autostart_config(test_instance_from(nullptr))->args(),
            std::vector<std::string>{"--start-in-tray"});
}

TEST(LaunchAtStartup, DesktopStartupSwitchesTheEntryFromMainOnly) {
  TempHome home;
  Shell shell;
  ASSERT_TRUE(shell.app->add_plugin(autostart_config(test_instance_from("QuarryLight/Test/unit"))));
  // A second window besides main, needed to show that a request from it is refused.
  platform::WindowOptions call;
  call.label = "call-67e55044-10b1-426f-9247-bb680e5fe0c8";
  ASSERT_TRUE(shell.app->create_window(call));
  auto& manager = platform::managed_state<platform::AutostartManager>(*shell.app);
  ASSERT_TRUE(manager.entry_path());
  const fs::path entry = *manager.entry_path();
  EXPECT_EQ(entry, home.root / "config/autostart/Teamloft Test QuarryLightTestunit.desktop");

  auto main = *shell.app->find_window("main");
  // Without a value the call only reports the state; true or false switches it.
  auto status = desktop_startup(main, std::nullopt);
  ASSERT_TRUE(status);
  EXPECT_EQ(serialize_startup_status(*status), R"({"supported":true,"enabled":false})");

  status = desktop_startup(main, true);
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->enabled);
  ASSERT_TRUE(fs::exists(entry));
  std::ifstream in(entry);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Looks for the end of the program's quoted path followed by the quoted argument, since the path
  // itself depends on where the test runs.
  EXPECT_NE(text.find("\" \"--start-in-tray\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Name=Teamloft Test QuarryLightTestunit\n"), std::string::npos);

  EXPECT_TRUE(desktop_startup(main, true)->enabled);  // same state: nothing changes
  auto refused = desktop_startup(*shell.app->find_window(call.label), false);
  EXPECT_EQ(refused.error_text(), "Only the workspace can change Windows startup.");
  EXPECT_TRUE(fs::exists(entry));

  // Switching off removes the file instead of marking the entry as disabled.
  EXPECT_FALSE(desktop_startup(main, false)->enabled);
  EXPECT_FALSE(fs::exists(entry));
}

TEST(LaunchAtStartup, AnEntrySwitchedOffInTheDesktopSettingsReadsAsDisabled) {
  struct Case {
    std::string extra_lines;
    bool enabled;
  };
  // Blanks around "=" are allowed. A switch counts only in the entry's main group, so Hidden=true
  // under another group's header changes nothing, nor does one in a comment. With no extra lines
  // the entry has no switch at all and reads as enabled.
  const std::vector<Case> cases{
      {"", true},
      {"Hidden=true\n", false},
      {"Hidden = true\n", false},
      {"Hidden=false\n", true},
      {"X-GNOME-Autostart-enabled=false\n", false},
      {"X-GNOME-Autostart-enabled=true\n", true},
      {"[Desktop Action quit]\nHidden=true\n", true},
      {"# Hidden=true\n", true},
  };
  TempHome home;
  Shell shell;
  ASSERT_TRUE(
      shell.app->add_plugin(autostart_config(test_instance_from("QuarryLight/Test/switched"))));
  auto& manager = platform::managed_state<platform::AutostartManager>(*shell.app);
  const fs::path entry = *manager.entry_path();
  fs::create_directories(entry.parent_path());
  for (const auto& c : cases) {
    std::string text = manager.entry_text();
    // The desktop's settings write the switch without removing the earlier line.
    text.replace(text.find("X-GNOME-Autostart-enabled=true\n"),
                 std::string_view("X-GNOME-Autostart-enabled=true\n").size(), c.extra_lines);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // is_enabled reads it.
    std::ofstream(entry, std::ios::trunc) << text;
    auto enabled = manager.is_enabled();
    ASSERT_TRUE(enabled) << enabled.error_text();
    EXPECT_EQ(*enabled, c.enabled) << c.extra_lines;
  }

  // Turning a switched-off entry on from the workspace rewrites it as enabled.
  std::ofstream(entry, std::ios::trunc) << manager.entry_text() << "Hidden=true\n";
  auto main = *shell.app->find_window("main");
  EXPECT_FALSE(desktop_startup(main, std::nullopt)->enabled);
  // The file already exists, so switching on has to go by what the entry says and not by its
  // presence; otherwise it would count as the same state and stay disabled.
  EXPECT_TRUE(desktop_startup(main, true)->enabled);
  EXPECT_TRUE(*manager.is_enabled());
}

TEST(LaunchAtStartup, ExecLineQuotesReservedCharacters) {
  // In the file, $ becomes two backslashes and $, and the quote two backslashes and a quote: one
  // backslash comes from quoting the argument, the other from escaping it in the entry's value.
  // The percent sign is doubled because a single one begins a field code.
  platform::AutostartManager manager("Teamloft", {"--start-in-tray"}, "/opt/my $app/te\"am%loft");
  EXPECT_NE(
      manager.entry_text().find("Exec=\"/opt/my \\\\$app/te\\\\\"am%%loft\" \"--start-in-tray\"\n"),
      std::string::npos)
      << manager.entry_text();
}

}  // namespace
}  // namespace teamloft
