// The desktop notification back end against a fake notification server (python3-dbusmock's
// notification_daemon template) on a private session bus that this test starts.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/plugins/notification.h"
#include "platform/system/fake/recording_sound_player.h"
#include "platform/system/notification_service.h"
#include "platform/webview/headless/headless_app.h"
#include "src/desktop/alerts.h"
#include "src/lib/dispatcher.h"
#include "tests/fixtures/run_command.h"
#include "tests/fixtures/run_task.h"
#include "tests/fixtures/wait.h"

extern char** environ;

namespace {

using teamloft::testing::wait_until;
using teamloft::testing_support::run_command;

constexpr char kHowToRun[] =
    "needs dbus-daemon, gdbus and python3-dbusmock (scripts/setup.sh installs them)";

pid_t spawn(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
  return pid;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

constexpr char kGdbusNotifications[] =
    "gdbus call --session -d org.freedesktop.Notifications -o /org/freedesktop/Notifications ";

class NotificationServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One private bus for the whole test program: GIO keeps its session bus connection. Its
    // configuration names no service directory, so D-Bus activation cannot start a notification
    // daemon installed on this machine in place of the fake one.
    int status = 0;
    const std::string address =
        run_command(std::string("dbus-daemon --config-file='") + TEAMLOFT_PRIVATE_BUS_CONFIG +
                        "' --fork --print-address=1 --print-pid=1",
                    &status);
    ASSERT_EQ(status, 0) << kHowToRun << ": " << address;
    const auto line_end = address.find('\n');
    bus_pid_ = std::atoi(address.c_str() + line_end + 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", address.substr(0, line_end).c_str(), 1);
  }
  static void TearDownTestSuite() {
    if (bus_pid_ > 0) kill(bus_pid_, SIGTERM);
  }
  void TearDown() override { stop(server_); }

  // Starts the fake server with these capabilities and waits until it answers.
  void start_server(const std::string& capabilities) {
    server_ = spawn({"/usr/bin/python3", "-m", "dbusmock", "--template", "notification_daemon",
                     "-p", "{\"capabilities\": \"" + capabilities + "\"}"});
    ASSERT_GT(server_, 0) << kHowToRun;
    ASSERT_TRUE(wait_until(
        [] {
          int status = -1;
          run_command(std::string(kGdbusNotifications) +
                          "-m org.freedesktop.Notifications.GetServerInformation",
                      &status);
          return status == 0;
        },
        std::chrono::seconds(15), "the fake notification server's answer"))
        << kHowToRun;
  }

  // What the server received: the arguments of every Notify call, as gdbus prints them.
  static std::string notify_calls() {
    return run_command(std::string(kGdbusNotifications) +
                       "-m org.freedesktop.DBus.Mock.GetMethodCalls Notify");
  }

  // Starts a server that holds every call unanswered until `release_held_calls`.
  void start_held_server() {
    server_ = spawn({"/usr/bin/python3", TEST_SOURCE_DIR "/held_notification_server.py"});
    ASSERT_GT(server_, 0) << kHowToRun;
    // Asked of the bus, not of the name: a call to a name nobody owns yet would have the bus
    // start whatever notification server the machine has installed.
    ASSERT_TRUE(wait_until(
        [] {
          return run_command(
                     "gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus "
                     "-m org.freedesktop.DBus.NameHasOwner org.freedesktop.Notifications")
                     .find("true") != std::string::npos;
        },
        std::chrono::seconds(15), "the held notification server on the bus"))
        << kHowToRun;
  }
  static std::optional<std::string> held_server_calls() {
    int status = -1;
    auto calls = run_command(
        std::string(kGdbusNotifications) + "-m org.teamloft.test.HeldServer.Calls", &status);
    if (status != 0) return std::nullopt;
    return calls;
  }
  // The bodies of the notifications the held server was asked to show, as gdbus prints them.
  static std::string held_server_bodies() {
    return run_command(std::string(kGdbusNotifications) + "-m org.teamloft.test.HeldServer.Bodies");
  }
  static void release_held_calls() {
    run_command(std::string(kGdbusNotifications) + "-m org.teamloft.test.HeldServer.Release");
  }
  // The server's calls once `method` is among them; fails after a catch-all deadline.
  static std::string held_server_calls_once(const std::string& method) {
    std::string calls;
    (void)wait_until(
        [&] {
          calls = held_server_calls().value_or("");
          return calls.find(method) != std::string::npos;
        },
        std::chrono::seconds(10), "a " + method + " call at the held server");
    return calls;
  }

  static inline pid_t bus_pid_ = 0;
  pid_t server_ = 0;
};

// The workspace window and the notification plugin on the in-memory shell, with the desktop's
// notification server behind them.
struct AlertingShell {
  AlertingShell() {
    shell.app->set_command_handler(teamloft::dispatch_command);
    EXPECT_TRUE(shell.app->add_plugin(std::make_unique<platform::NotificationPlugin>(
        std::shared_ptr<platform::NotificationService>(std::shared_ptr<void>(),
                                                       &platform::system_notification_service()))));
    EXPECT_TRUE(shell.open("main"));
    shell.backend->window("main")->focused = false;
  }
  platform::headless::HeadlessApp shell;
};

TEST_F(NotificationServer, AnAlertDoesNotWaitForTheServersAnswer) {
  start_held_server();
  AlertingShell alerting;
  // The server answers nothing yet: an alert that waited for it would still be waiting, and
  // would have given up on the notification by the time the server answers.
  const auto reply =
      alerting.shell.backend->invoke_and_wait("main", "desktop_attention", {{"kind", "message"}});
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok) << reply->json_text;
  release_held_calls();
  const std::string calls = held_server_calls_once("Notify");
  EXPECT_NE(calls.find("'GetCapabilities', 'Notify'"), std::string::npos) << calls;
}

TEST_F(NotificationServer, ARingWaitsForTheServerWithoutHoldingUpTheWindows) {
  start_held_server();
  AlertingShell alerting;
  auto& backend = *alerting.shell.backend;
  std::atomic<bool> done = false;
  std::optional<platform::Result<platform::Json>> rang;
  platform::RecordingSoundPlayer sounds;
  auto running = platform::spawn_task([&]() -> platform::Task<void> {
    rang.emplace(co_await teamloft::direct_call_alert_on(
        sounds, *alerting.shell.app, platform::Window(*alerting.shell.app, "main"), true, "Ann"));
    done = true;
    alerting.shell.app->post([] {});
  });
  // The ring's tray change runs on this (main) thread; it is served until the ring has reached
  // the server.
  ASSERT_TRUE(wait_until(
      [&] {
        backend.pump();
        return held_server_calls().value_or("").find("GetCapabilities") != std::string::npos;
      },
      std::chrono::seconds(10), "the ring's question at the held server"));
  // While the ring waits for the server, the windows' commands are still answered.
  const auto reply = backend.invoke_and_wait("main", "desktop_attention", {{"kind", "message"}});
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok);
  EXPECT_FALSE(done);
  release_held_calls();
  ASSERT_TRUE(backend.run_until([&] { return done.load(); }));
  ASSERT_TRUE(rang && *rang);
  EXPECT_EQ(platform::write_json(**rang),
            R"({"notificationShown":true,"ringing":true,"soundStarted":true})");
}

// Rings the workspace and waits for the answer, serving the main thread meanwhile.
std::string ring(AlertingShell& alerting, const std::string& caller) {
  platform::RecordingSoundPlayer sounds;
  std::optional<std::string> answer;
  std::atomic<bool> done = false;
  auto running = platform::spawn_task([&]() -> platform::Task<void> {
    auto rang = co_await teamloft::direct_call_alert_on(
        sounds, *alerting.shell.app, platform::Window(*alerting.shell.app, "main"), true, caller);
    answer = rang ? platform::write_json(*rang) : rang.error_text();
    done = true;
    alerting.shell.app->post([] {});
  });
  EXPECT_TRUE(alerting.shell.backend->run_until([&] { return done.load(); }));
  return answer.value_or("");
}

TEST_F(NotificationServer, MessageAlertsWaitingForASilentServerMergeIntoTheNewest) {
  start_held_server();
  AlertingShell alerting;
  auto& backend = *alerting.shell.backend;
  auto message_alert = [&] {
    const auto reply = backend.invoke_and_wait("main", "desktop_attention", {{"kind", "message"}});
    ASSERT_TRUE(reply && reply->ok);
  };
  message_alert();
  held_server_calls_once("GetCapabilities");
  // The server holds the first alert; 39 more pile up behind it.
  for (int i = 0; i < 39; ++i) message_alert();
  release_held_calls();
  // A ring after them is shown once the alerts before it have been.
  EXPECT_EQ(ring(alerting, "Ann"),
            R"({"notificationShown":true,"ringing":true,"soundStarted":true})");
  EXPECT_EQ(held_server_bodies(),
            "(['You have a new workspace message.', 'You have a new workspace message.', "
            "'Ann is calling you.'],)\n");
}

// A notification's answer, from the task that waits for it.
platform::Result<void> answer_of(platform::Task<platform::Result<void>> shown) {
  return teamloft::testing::run_task([&] { return std::move(shown); });
}

TEST_F(NotificationServer, BehindASilentServerTheNewestOfAKindStandsAndTheLineIsBounded) {
  start_held_server();
  std::optional<AlertingShell> alerting(std::in_place);
  const platform::App& app = *alerting->shell.app;
  auto held = platform::show_notification(app, "message", "Teamloft", "held");
  held_server_calls_once("GetCapabilities");
  // The server never answers; what waits behind it answers without it.
  std::vector<platform::Task<platform::Result<void>>> rings;
  for (int i = 0; i < 8; ++i) {
    rings.push_back(platform::show_notification(app, "ringing", "Incoming Teamloft call",
                                                std::to_string(i) + " is calling you."));
  }
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(answer_of(std::move(rings[i])).error_text(), platform::kNotificationReplaced) << i;
  }
  // The newest ring waits at the head of the line; as many other kinds as the line holds push
  // it out.
  std::vector<platform::Task<platform::Result<void>>> others;
  for (std::size_t i = 0; i < platform::NotificationPlugin::kMaxWaiting; ++i) {
    others.push_back(
        platform::show_notification(app, "kind " + std::to_string(i), "Teamloft", "other"));
  }
  EXPECT_EQ(answer_of(std::move(rings[7])).error_text(),
            "Desktop notification not shown: too many were waiting for the desktop");
  // Ending the plugin does not wait for the call the server holds; what waits answers at once.
  alerting.reset();
  for (auto& other : others) {
    EXPECT_EQ(answer_of(std::move(other)).error_text(),
              "Desktop notification not shown: the program is ending");
  }
  EXPECT_EQ(held_server_calls(), "(['GetCapabilities'],)\n");
}

TEST_F(NotificationServer, WithoutAServerShowingFails) {
  auto shown = platform::system_notification_service().show("Teamloft", "body");
  ASSERT_FALSE(shown);
  EXPECT_EQ(shown.error_text().rfind("Desktop notification failed", 0), 0u) << shown.error_text();
}

TEST_F(NotificationServer, SummaryAndEscapedBodyAsSent) {
  start_server("body body-markup");
  auto& service = platform::system_notification_service();
  ASSERT_TRUE(service.show("Incoming Teamloft call", "<b>Ann</b> & 'Bo' is calling you."));
  const std::string calls = notify_calls();
  EXPECT_NE(calls.find("<'Teamloft'>, <uint32 0>, <''>, <'Incoming Teamloft call'>, "
                       "<'&lt;b&gt;Ann&lt;/b&gt; &amp; &apos;Bo&apos; is calling you.'>"),
            std::string::npos)
      << calls;
}

TEST_F(NotificationServer, PlainTextServersGetTheBodyAsItIs) {
  start_server("body");
  ASSERT_TRUE(platform::system_notification_service().show("Teamloft", "<b>Ann</b> & Bo"));
  const std::string calls = notify_calls();
  EXPECT_NE(calls.find("<'Teamloft'>, <'<b>Ann</b> & Bo'>"), std::string::npos) << calls;
}

}  // namespace
