// The logind back end of the session monitor against the mocked logind that
// scripts/with-test-services.sh runs on a private system bus.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/system/session_monitor.h"
#include "platform/webview/headless/headless_app.h"
#include "src/collaboration/collaboration.h"
#include "src/session_lock/session_presence.h"
#include "tests/fixtures/wait.h"

extern char** environ;

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr char kLogind[] = "org.freedesktop.login1";
constexpr char kManagerPath[] = "/org/freedesktop/login1";
constexpr char kMock[] = "org.freedesktop.DBus.Mock";
const std::string kOwnSession = "/org/freedesktop/login1/session/c1";
const std::string kOtherSession = "/org/freedesktop/login1/session/c2";

// A client of the mock: resets it and scripts its sessions and signals.
class LogindMock {
 public:
  LogindMock() : LogindMock(nullptr) {}
  // The mock on the bus at `bus_address`; by default the system bus.
  explicit LogindMock(const char* bus_address) {
    gchar* address = bus_address != nullptr
                         ? g_strdup(bus_address)
                         : g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
    if (address != nullptr) {
      bus_ = g_dbus_connection_new_for_address_sync(
          address,
          static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
          nullptr, nullptr, nullptr);
      g_free(address);
    }
  }
  ~LogindMock() {
    if (bus_ != nullptr) g_object_unref(bus_);
  }

  bool available() {
    return std::getenv("DBUS_SYSTEM_BUS_ADDRESS") != nullptr && bus_ != nullptr &&
           call(kManagerPath, kMock, "Reset", nullptr);
  }
  // Whether the mock answers at all, without failing the test when it does not (yet).
  bool reachable() {
    if (bus_ == nullptr) return false;
    GVariant* reply = g_dbus_connection_call_sync(
        bus_, kLogind, kManagerPath, "org.freedesktop.DBus.Peer", "Ping", nullptr, nullptr,
        G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
    if (reply == nullptr) return false;
    g_variant_unref(reply);
    return true;
  }

  bool call(const std::string& path, const char* interface, const char* method,
            GVariant* arguments) {
    GError* failure = nullptr;
    GVariant* reply =
        g_dbus_connection_call_sync(bus_, kLogind, path.c_str(), interface, method, arguments,
                                    nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &failure);
    if (failure != nullptr) {
      ADD_FAILURE() << method << ": " << failure->message;
      g_error_free(failure);
      return false;
    }
    g_variant_unref(reply);
    return true;
  }

  void add_session(const char* id) {
    call(kManagerPath, kMock, "AddSession",
         g_variant_new("(ssusb)", id, "seat0", 1000u, "user", TRUE));
  }
  // logind answers which session a process belongs to; the mock learns the answer here.
  void own_session_by_pid(const std::string& path) {
    const std::string code = "ret = '" + path + "'";
    call(kManagerPath, kMock, "AddMethod",
         g_variant_new("(sssss)", "org.freedesktop.login1.Manager", "GetSessionByPID", "u", "o",
                       code.c_str()));
  }
  void lock(const std::string& session) {
    call(session, "org.freedesktop.login1.Session", "Lock", nullptr);
  }
  void unlock(const std::string& session) {
    call(session, "org.freedesktop.login1.Session", "Unlock", nullptr);
  }
  void set_locked_hint(const std::string& session, bool locked) {
    call(session, "org.freedesktop.login1.Session", "SetLockedHint", g_variant_new("(b)", locked));
  }
  void prepare_for_sleep(bool suspending) {
    GVariantBuilder values;
    g_variant_builder_init(&values, G_VARIANT_TYPE("av"));
    g_variant_builder_add(&values, "v", g_variant_new_boolean(suspending));
    call(kManagerPath, kMock, "EmitSignal",
         g_variant_new("(sssav)", "org.freedesktop.login1.Manager", "PrepareForSleep", "b",
                       &values));
  }

 private:
  GDBusConnection* bus_ = nullptr;
};

// Collects what a watch delivers, from the watch's thread.
struct Received {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<SessionEvent> events;

  SessionMonitor::Listener listener() {
    return [this](SessionEvent event) {
      std::lock_guard lock(mutex);
      events.push_back(event);
      changed.notify_all();
    };
  }
  // The events once `count` have arrived; fails after a catch-all deadline instead of hanging.
  std::vector<SessionEvent> wait_for(std::size_t count) {
    std::unique_lock lock(mutex);
    if (!changed.wait_for(lock, 30s, [&] { return events.size() >= count; })) {
      ADD_FAILURE() << "only " << events.size() << " of " << count << " events arrived";
    }
    return events;
  }
  std::size_t count() {
    std::lock_guard lock(mutex);
    return events.size();
  }
  // Waits a little for a first event; the caller repeats what it is waiting for.
  void wait_briefly() {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, 100ms, [&] { return !events.empty(); });
  }
};

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class LogindMonitor : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mock_.available())
        << "This test needs the mocked logind on a private system bus: run it under "
           "scripts/with-test-services.sh.";
    mock_.add_session("c1");
    mock_.add_session("c2");
  }

  LogindMock mock_;
  ScopedEnv no_session_id_{"XDG_SESSION_ID", nullptr};
  SessionMonitor& monitor_ = system_session_monitor();
};

TEST_F(LogindMonitor, ReadsTheLockedHintOfThisProcessSession) {
  mock_.own_session_by_pid(kOwnSession);
  EXPECT_EQ(monitor_.read_lock(), SessionLock::Unlocked);
  mock_.set_locked_hint(kOwnSession, true);
  EXPECT_EQ(monitor_.read_lock(), SessionLock::Locked);
  mock_.set_locked_hint(kOtherSession, false);
  EXPECT_EQ(monitor_.read_lock(), SessionLock::Locked);
}

TEST_F(LogindMonitor, FindsTheSessionByItsIdWhenTheProcessIdIsNotKnown) {
  mock_.set_locked_hint(kOtherSession, true);
  EXPECT_EQ(monitor_.read_lock(), std::nullopt);
  ScopedEnv session_id("XDG_SESSION_ID", "c2");
  EXPECT_EQ(monitor_.read_lock(), SessionLock::Locked);
}

// The events a new watch delivers once it follows the session: that it does, then the lock
// state it read.
const std::vector<SessionEvent> kFollowingUnlocked = {SessionEvent::WatchFollows,
                                                      SessionEvent::Unlocked};

std::vector<SessionEvent> with(std::vector<SessionEvent> events,
                               std::initializer_list<SessionEvent> more) {
  events.insert(events.end(), more);
  return events;
}

TEST_F(LogindMonitor, WatchDeliversThisSessionsChangesAndTheMachinesSleep) {
  mock_.own_session_by_pid(kOwnSession);
  Received received;
  auto watch = monitor_.watch(received.listener());
  ASSERT_TRUE(watch);
  auto expected = received.wait_for(2);
  EXPECT_EQ(expected, kFollowingUnlocked);
  EXPECT_TRUE(watch->follows_session());

  // One step at a time: a lock request is answered by reading the hint, which may come after
  // a later signal.
  struct Step {
    std::function<void()> act;
    std::vector<SessionEvent> adds;
  };
  const std::vector<Step> steps = {
      {[&] { mock_.set_locked_hint(kOwnSession, true); }, {SessionEvent::Locked}},
      {[&] { mock_.prepare_for_sleep(true); }, {SessionEvent::Suspending}},
      {[&] { mock_.prepare_for_sleep(false); }, {SessionEvent::Resumed}},
      {[&] {
         mock_.set_locked_hint(kOtherSession, false);  // another session: ignored
         mock_.lock(kOtherSession);                    // ignored
         mock_.set_locked_hint(kOwnSession, false);
       },
       {SessionEvent::Unlocked}},
  };
  for (const auto& step : steps) {
    step.act();
    expected.insert(expected.end(), step.adds.begin(), step.adds.end());
    EXPECT_EQ(received.wait_for(expected.size()), expected);
  }
}

TEST_F(LogindMonitor, ALockRequestAloneIsNotALock) {
  mock_.own_session_by_pid(kOwnSession);
  Received received;
  auto watch = monitor_.watch(received.listener());
  ASSERT_TRUE(watch);
  ASSERT_EQ(received.wait_for(2), kFollowingUnlocked);
  // logind asks the screen locker to lock; no locker acts, so LockedHint stays false.
  mock_.lock(kOwnSession);
  EXPECT_EQ(received.wait_for(3), with(kFollowingUnlocked, {SessionEvent::Unlocked}));
  // Once the locker has locked, the hint tells; an unlock request alone changes nothing either.
  mock_.set_locked_hint(kOwnSession, true);
  mock_.unlock(kOwnSession);
  EXPECT_EQ(received.wait_for(5),
            with(kFollowingUnlocked,
                 {SessionEvent::Unlocked, SessionEvent::Locked, SessionEvent::Locked}));
}

// Presence on the in-memory shell, following the mocked logind through the real monitor.
class LogindPresence : public LogindMonitor {
 protected:
  LogindPresence() {
    auto& app = *shell_.app;
    EXPECT_TRUE(app.manage(std::make_shared<teamloft::collaboration::CollaborationState>()));
    EXPECT_TRUE(
        app.manage(std::make_shared<teamloft::Presence>("3b241101-e2bb-4255-8caf-4136c566a962")));
    EXPECT_TRUE(shell_.open("main"));
    app.add_listener("main", std::string(teamloft::kSessionLockChanged), 1);
  }
  teamloft::Presence& presence() { return managed_state<teamloft::Presence>(*shell_.app); }
  // Serves the main thread, where the watch's notifications are handled, until `done` holds.
  bool serve_until(const std::function<bool()>& done, std::string_view what) {
    return teamloft::testing::wait_until(
        [&] {
          shell_.backend->pump();
          return done();
        },
        what);
  }
  std::vector<std::string> heard() {
    std::vector<std::string> payloads;
    for (const auto& event : shell_.backend->window("main")->events) {
      payloads.push_back(event.payload_json);
    }
    return payloads;
  }

  headless::HeadlessApp shell_;
};

TEST_F(LogindPresence, TheLockIsPublishedFromLockedHintAndNotFromALockRequest) {
  mock_.own_session_by_pid(kOwnSession);
  teamloft::start_session_presence(*shell_.app, teamloft::PresenceEnvironment{});
  ASSERT_TRUE(serve_until([&] { return presence().watch_follows_session.load(); },
                          "the watch following the session"));

  // A lock request that no screen locker carries out, then a suspend to know it was handled.
  mock_.lock(kOwnSession);
  mock_.prepare_for_sleep(true);
  ASSERT_TRUE(serve_until([&] { return heard().size() == 1; }, "the sleep's event"));
  EXPECT_FALSE(presence().locked) << "a Lock request alone is not a lock";
  EXPECT_TRUE(presence().sleeping);

  mock_.prepare_for_sleep(false);
  mock_.set_locked_hint(kOwnSession, true);
  ASSERT_TRUE(serve_until([&] { return heard().size() == 3; }, "the wake's and the lock's events"));
  EXPECT_TRUE(presence().locked);
  EXPECT_EQ(heard(), (std::vector<std::string>{"true", "false", "true"}));
  EXPECT_EQ(presence().change_counter, 3u);
}

TEST_F(LogindMonitor, WatchWithoutTheSessionStillSeesSleep) {
  Received received;
  auto watch = monitor_.watch(received.listener());
  ASSERT_TRUE(watch);
  EXPECT_FALSE(watch->follows_session());
  // The watch connects on its own thread: sleep is told again until it hears.
  while (received.count() == 0) {
    mock_.prepare_for_sleep(true);
    received.wait_briefly();
  }
  const auto heard = received.wait_for(1);
  EXPECT_EQ(heard, std::vector<SessionEvent>(heard.size(), SessionEvent::Suspending));
  // Without its session, a lock of the own session cannot be seen; the resume still is.
  mock_.set_locked_hint(kOwnSession, true);
  mock_.prepare_for_sleep(false);
  auto expected = heard;
  expected.push_back(SessionEvent::Resumed);
  EXPECT_EQ(received.wait_for(expected.size()), expected);
  EXPECT_FALSE(watch->follows_session());
}

TEST_F(LogindMonitor, AStoppedWatchDeliversNothingMore) {
  mock_.own_session_by_pid(kOwnSession);
  Received first;
  Received second;
  auto watch = monitor_.watch(first.listener());
  ASSERT_TRUE(watch);
  first.wait_for(2);
  watch.reset();
  auto later = monitor_.watch(second.listener());
  ASSERT_TRUE(later);
  EXPECT_EQ(second.wait_for(2), kFollowingUnlocked);
  mock_.set_locked_hint(kOwnSession, true);
  EXPECT_EQ(second.wait_for(3), with(kFollowingUnlocked, {SessionEvent::Locked}));
  std::lock_guard lock(first.mutex);
  EXPECT_EQ(first.events, kFollowingUnlocked);
}

TEST(LogindMonitorWithoutBus, TellsNothingAndFollowsNothing) {
  ScopedEnv bus("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/teamloft-test-bus");
  auto& monitor = system_session_monitor();
  EXPECT_EQ(monitor.read_lock(), std::nullopt);
  Received received;
  auto watch = monitor.watch(received.listener());
  ASSERT_TRUE(watch) << "the watch waits for the bus to appear";
  EXPECT_FALSE(watch->follows_session());
}

// A fresh folder under /tmp for a bus socket, removed with everything in it at the end.
struct SocketFolder {
  SocketFolder() {
    char name[] = "/tmp/teamloft-bus.XXXXXX";
    path = mkdtemp(name) != nullptr ? name : "";
  }
  ~SocketFolder() { std::filesystem::remove_all(path); }
  std::string path;
};

// A socket that takes connections and never says a word, as a hung bus daemon does.
class SilentBus {
 public:
  SilentBus() {
    const std::string path = folder_.path + "/socket";
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
      listen(socket_, 16);
    }
    address_ = "unix:path=" + path;
  }
  ~SilentBus() { close(socket_); }
  const std::string& address() const { return address_; }

 private:
  SocketFolder folder_;
  std::string address_;
  int socket_ = -1;
};

TEST(LogindMonitorWithAHungBus, ReadingGivesUpAndWatchingDoesNotWait) {
  SilentBus silent;
  ScopedEnv bus("DBUS_SYSTEM_BUS_ADDRESS", silent.address().c_str());
  auto& monitor = system_session_monitor();
  // Ends by its own deadline; the wait here only keeps a hang from stopping the test program.
  auto read = std::async(std::launch::async, [&monitor] { return monitor.read_lock(); });
  ASSERT_EQ(read.wait_for(30s), std::future_status::ready) << "the read did not give up";
  EXPECT_EQ(read.get(), std::nullopt);
  Received received;
  auto watch = monitor.watch(received.listener());
  ASSERT_TRUE(watch);
  EXPECT_FALSE(watch->follows_session());
}

// A system bus of the test's own, with a mocked logind on it, that the test can take away and
// bring back at the same address.
class OwnSystemBus {
 public:
  OwnSystemBus() : folder_(folder_holder_.path), address_("unix:path=" + folder_ + "/socket") {}
  ~OwnSystemBus() { stop(); }
  const std::string& address() const { return address_; }

  // Starts the bus and the mock, lets `prepare` script the mock, and only then puts the bus at
  // its address: a client never finds it half set up.
  bool start(const std::function<void(LogindMock&)>& prepare) {
    const std::string staging = folder_ + "/staging";
    const std::string staging_address = "unix:path=" + staging;
    // The project's bus configuration: no service directory, so nothing installed is started.
    bus_ =
        spawn({"/usr/bin/dbus-daemon", std::string("--config-file=") + TEAMLOFT_PRIVATE_BUS_CONFIG,
               "--nofork", "--address=" + staging_address});
    if (!teamloft::testing::wait_until([&] { return std::filesystem::exists(staging); }, 15s,
                                       "the system bus's socket")) {
      return false;
    }
    logind_ = spawn({"/usr/bin/python3", "-m", "dbusmock", "--system", "--template", "logind"},
                    "DBUS_SYSTEM_BUS_ADDRESS=" + staging_address);
    if (!teamloft::testing::wait_until(
            [&] { return LogindMock(staging_address.c_str()).reachable(); }, 15s,
            "the logind mock on the system bus")) {
      return false;
    }
    LogindMock mock(staging_address.c_str());
    prepare(mock);
    std::filesystem::rename(staging, folder_ + "/socket");
    return true;
  }
  void stop() {
    for (pid_t* pid : {&logind_, &bus_}) {
      if (*pid <= 0) continue;
      kill(*pid, SIGTERM);
      waitpid(*pid, nullptr, 0);
      *pid = 0;
    }
    std::filesystem::remove(folder_ + "/socket");
  }

 private:
  static pid_t spawn(const std::vector<std::string>& words, const std::string& extra_env = "") {
    std::vector<std::string> env_words;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (std::string(*entry).rfind("DBUS_SYSTEM_BUS_ADDRESS=", 0) != 0)
        env_words.emplace_back(*entry);
    }
    if (!extra_env.empty()) env_words.push_back(extra_env);
    std::vector<char*> argv;
    for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& word : env_words) envp.push_back(word.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return 0;
    return pid;
  }

  SocketFolder folder_holder_;
  std::string folder_;
  std::string address_;
  pid_t bus_ = 0;
  pid_t logind_ = 0;
};

TEST(LogindMonitorLosingTheBus, SaysSoAndFollowsTheSessionAgainOnceTheBusIsBack) {
  OwnSystemBus system_bus;
  ScopedEnv bus("DBUS_SYSTEM_BUS_ADDRESS", system_bus.address().c_str());
  ScopedEnv no_session_id("XDG_SESSION_ID", nullptr);
  bool locked = false;
  auto prepare = [&locked](LogindMock& mock) {
    mock.add_session("c1");
    mock.own_session_by_pid(kOwnSession);
    if (locked) mock.set_locked_hint(kOwnSession, true);
  };
  ASSERT_TRUE(system_bus.start(prepare)) << "needs dbus-daemon and python3-dbusmock";
  Received received;
  auto watch = system_session_monitor().watch(received.listener());
  ASSERT_TRUE(watch);
  ASSERT_EQ(received.wait_for(2), kFollowingUnlocked);

  system_bus.stop();
  EXPECT_EQ(received.wait_for(3), with(kFollowingUnlocked, {SessionEvent::WatchLost}));
  EXPECT_FALSE(watch->follows_session());

  // Back with the session locked meanwhile: the watch finds it and reads the state.
  locked = true;
  ASSERT_TRUE(system_bus.start(prepare));
  const auto events = received.wait_for(5);
  EXPECT_EQ(events, with(kFollowingUnlocked, {SessionEvent::WatchLost, SessionEvent::WatchFollows,
                                              SessionEvent::Locked}));
  EXPECT_TRUE(watch->follows_session());
}

}  // namespace
}  // namespace platform
