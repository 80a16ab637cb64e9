// The logind back end of the session monitor against the mocked logind that
// scripts/with-test-services.sh runs on a private system bus.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/session_monitor.h"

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
  LogindMock() {
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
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
    if (!changed.wait_for(lock, 10s, [&] { return events.size() >= count; })) {
      ADD_FAILURE() << "only " << events.size() << " of " << count << " events arrived";
    }
    return events;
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

TEST_F(LogindMonitor, WatchDeliversThisSessionsChangesAndTheMachinesSleep) {
  mock_.own_session_by_pid(kOwnSession);
  Received received;
  auto watch = monitor_.watch(received.listener());
  ASSERT_TRUE(watch);
  EXPECT_TRUE(watch->follows_session());

  mock_.lock(kOwnSession);
  mock_.lock(kOtherSession);  // another session: ignored
  mock_.prepare_for_sleep(true);
  mock_.prepare_for_sleep(false);
  mock_.set_locked_hint(kOtherSession, true);  // ignored
  mock_.unlock(kOwnSession);
  mock_.set_locked_hint(kOwnSession, true);
  mock_.set_locked_hint(kOwnSession, false);
  EXPECT_EQ(received.wait_for(6),
            (std::vector<SessionEvent>{SessionEvent::Locked, SessionEvent::Suspending,
                                       SessionEvent::Resumed, SessionEvent::Unlocked,
                                       SessionEvent::Locked, SessionEvent::Unlocked}));
}

TEST_F(LogindMonitor, WatchWithoutTheSessionStillSeesSleep) {
  Received received;
  auto watch = monitor_.watch(received.listener());
  ASSERT_TRUE(watch);
  EXPECT_FALSE(watch->follows_session());
  mock_.lock(kOwnSession);
  mock_.prepare_for_sleep(true);
  EXPECT_EQ(received.wait_for(1), std::vector<SessionEvent>{SessionEvent::Suspending});
}

TEST_F(LogindMonitor, AStoppedWatchDeliversNothingMore) {
  mock_.own_session_by_pid(kOwnSession);
  Received first;
  Received second;
  auto watch = monitor_.watch(first.listener());
  ASSERT_TRUE(watch);
  watch.reset();
  auto later = monitor_.watch(second.listener());
  ASSERT_TRUE(later);
  mock_.lock(kOwnSession);
  EXPECT_EQ(second.wait_for(1), std::vector<SessionEvent>{SessionEvent::Locked});
  std::lock_guard lock(first.mutex);
  EXPECT_TRUE(first.events.empty());
}

TEST(LogindMonitorWithoutBus, TellsNothingAndWatchesNothing) {
  ScopedEnv bus("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/teamloft-test-bus");
  auto& monitor = system_session_monitor();
  EXPECT_EQ(monitor.read_lock(), std::nullopt);
  EXPECT_EQ(monitor.watch([](SessionEvent) {}), nullptr);
}

}  // namespace
}  // namespace platform
