// The desktop notification back end against a fake notification server (python3-dbusmock's
// notification_daemon template) on a private session bus that this test starts.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/notification_service.h"
#include "tests/desktop/run_command.h"

extern char** environ;

namespace {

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
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    int status = -1;
    while (std::chrono::steady_clock::now() < until) {
      run_command(std::string(kGdbusNotifications) +
                      "-m org.freedesktop.Notifications.GetServerInformation",
                  &status);
      if (status == 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FAIL() << "the fake notification server did not start; " << kHowToRun;
  }

  // What the server received: the arguments of every Notify call, as gdbus prints them.
  static std::string notify_calls() {
    return run_command(std::string(kGdbusNotifications) +
                       "-m org.freedesktop.DBus.Mock.GetMethodCalls Notify");
  }

  static inline pid_t bus_pid_ = 0;
  pid_t server_ = 0;
};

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
