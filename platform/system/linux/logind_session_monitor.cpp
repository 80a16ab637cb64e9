// The session's lock state and its changes from systemd-logind over the system D-Bus: this
// process's session object (found by process id), its LockedHint property and its Lock and
// Unlock signals, and the manager's PrepareForSleep signal for suspend and resume.
//
// Every use opens a private bus connection: the shared one of GIO ends the whole process when the
// bus goes away, and a watch must be able to close its own connection when it stops.
#include <gio/gio.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/session_monitor.h"

namespace platform {
namespace {

constexpr char kLogind[] = "org.freedesktop.login1";
constexpr char kManagerPath[] = "/org/freedesktop/login1";
constexpr char kManager[] = "org.freedesktop.login1.Manager";
constexpr char kSession[] = "org.freedesktop.login1.Session";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";
// Session queries happen at start-up on the main thread: a logind that does not answer must not
// hold the program up for long.
constexpr int kCallTimeoutMs = 2000;

struct ConnectionDeleter {
  void operator()(GDBusConnection* connection) const {
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
  }
};
using Connection = std::unique_ptr<GDBusConnection, ConnectionDeleter>;

Connection open_system_bus() {
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
  if (address == nullptr) return nullptr;
  const auto flags =
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  GDBusConnection* connection =
      g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, nullptr);
  g_free(address);
  return Connection(connection);
}

// The reply of one method call, or null; the caller unrefs it.
GVariant* call(GDBusConnection* bus, const char* path, const char* interface, const char* method,
               GVariant* arguments, const char* reply_type) {
  return g_dbus_connection_call_sync(bus, kLogind, path, interface, method, arguments,
                                     G_VARIANT_TYPE(reply_type), G_DBUS_CALL_FLAGS_NONE,
                                     kCallTimeoutMs, nullptr, nullptr);
}

std::optional<std::string> object_path_of(GVariant* reply) {
  if (reply == nullptr) return std::nullopt;
  const gchar* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  std::string text(path);
  g_variant_unref(reply);
  return text;
}

// The session this process belongs to: by process id, as logind assigns it; for a process
// started outside the session's process tree, the session named by XDG_SESSION_ID.
std::optional<std::string> own_session_path(GDBusConnection* bus) {
  auto path = object_path_of(call(bus, kManagerPath, kManager, "GetSessionByPID",
                                  g_variant_new("(u)", static_cast<guint32>(getpid())), "(o)"));
  if (path) return path;
  const char* session_id = std::getenv("XDG_SESSION_ID");
  if (session_id == nullptr || *session_id == '\0') return std::nullopt;
  return object_path_of(
      call(bus, kManagerPath, kManager, "GetSession", g_variant_new("(s)", session_id), "(o)"));
}

std::optional<SessionLock> read_locked_hint(GDBusConnection* bus, const std::string& session) {
  GVariant* reply = call(bus, session.c_str(), kProperties, "Get",
                         g_variant_new("(ss)", kSession, "LockedHint"), "(v)");
  if (reply == nullptr) return std::nullopt;
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  std::optional<SessionLock> lock;
  if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN)) {
    lock = g_variant_get_boolean(value) ? SessionLock::Locked : SessionLock::Unlocked;
  }
  g_variant_unref(value);
  g_variant_unref(reply);
  return lock;
}

// A watch runs its own GLib main loop on a thread of its own, so that signals arrive whatever
// event loop the program's main thread runs.
class LogindWatch final : public SessionWatch {
 public:
  explicit LogindWatch(SessionMonitor::Listener listener) : listener_(std::move(listener)) {}

  ~LogindWatch() override {
    if (!thread_.joinable()) return;
    // Queued on the watch's own context, never run here: the loop may not have started yet.
    GSource* source = g_idle_source_new();
    g_source_set_callback(source, &LogindWatch::quit, loop_, nullptr);
    g_source_attach(source, context_);
    g_source_unref(source);
    thread_.join();
  }

  // Connects and subscribes on the watch's thread; false when nothing could be subscribed.
  bool start() {
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    std::promise<bool> started;
    auto outcome = started.get_future();
    thread_ = std::thread([this, &started] { run(started); });
    if (outcome.get()) return true;
    thread_.join();
    return false;
  }

  bool follows_session() const override { return follows_session_; }

 private:
  static gboolean quit(gpointer loop) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
  }

  void run(std::promise<bool>& started) {
    g_main_context_push_thread_default(context_);
    Connection bus = open_system_bus();
    if (bus) {
      subscribe(bus.get());
      settle(bus.get());
    }
    const bool any = !subscriptions_.empty();
    started.set_value(any);
    if (any) g_main_loop_run(loop_);
    for (guint id : subscriptions_) g_dbus_connection_signal_unsubscribe(bus.get(), id);
    bus.reset();
    // Lets the connection's pending clean-ups run before the context goes.
    while (g_main_context_iteration(context_, FALSE)) {
    }
    g_main_context_pop_thread_default(context_);
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  void subscribe(GDBusConnection* bus) {
    subscriptions_.push_back(g_dbus_connection_signal_subscribe(
        bus, kLogind, kManager, "PrepareForSleep", kManagerPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        &LogindWatch::on_signal, this, nullptr));
    const auto session = own_session_path(bus);
    if (!session) return;
    for (const char* member : {"Lock", "Unlock"}) {
      subscriptions_.push_back(g_dbus_connection_signal_subscribe(
          bus, kLogind, kSession, member, session->c_str(), nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
          &LogindWatch::on_signal, this, nullptr));
    }
    // Screen lockers report the lock through the LockedHint property; the Lock and Unlock
    // signals are logind's requests to them. Either one tells.
    subscriptions_.push_back(g_dbus_connection_signal_subscribe(
        bus, kLogind, kProperties, "PropertiesChanged", session->c_str(), kSession,
        G_DBUS_SIGNAL_FLAGS_NONE, &LogindWatch::on_signal, this, nullptr));
    follows_session_ = true;
  }

  // The bus handles one connection's messages in order: once this answer is back, the match
  // rules sent before it are in force, and no notification sent after `watch` returns is missed.
  static void settle(GDBusConnection* bus) {
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId",
        nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr);
    if (reply != nullptr) g_variant_unref(reply);
  }

  static void on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                        const gchar* member, GVariant* parameters, gpointer self) {
    static_cast<LogindWatch*>(self)->deliver(member, parameters);
  }

  void deliver(const std::string& member, GVariant* parameters) {
    if (member == "Lock") {
      listener_(SessionEvent::Locked);
    } else if (member == "Unlock") {
      listener_(SessionEvent::Unlocked);
    } else if (member == "PrepareForSleep" &&
               g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)"))) {
      gboolean suspending = FALSE;
      g_variant_get(parameters, "(b)", &suspending);
      listener_(suspending ? SessionEvent::Suspending : SessionEvent::Resumed);
    } else if (member == "PropertiesChanged" &&
               g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sa{sv}as)"))) {
      GVariant* changed = g_variant_get_child_value(parameters, 1);
      gboolean locked = FALSE;
      if (g_variant_lookup(changed, "LockedHint", "b", &locked)) {
        listener_(locked ? SessionEvent::Locked : SessionEvent::Unlocked);
      }
      g_variant_unref(changed);
    }
  }

  SessionMonitor::Listener listener_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::thread thread_;
  std::vector<guint> subscriptions_;
  bool follows_session_ = false;
};

class LogindSessionMonitor final : public SessionMonitor {
 public:
  std::optional<SessionLock> read_lock() override {
    Connection bus = open_system_bus();
    if (!bus) return std::nullopt;
    const auto session = own_session_path(bus.get());
    if (!session) return std::nullopt;
    return read_locked_hint(bus.get(), *session);
  }

  std::unique_ptr<SessionWatch> watch(Listener listener) override {
    auto watch = std::make_unique<LogindWatch>(std::move(listener));
    if (!watch->start()) return nullptr;
    return watch;
  }
};

}  // namespace

SessionMonitor& system_session_monitor() {
  static LogindSessionMonitor* monitor = new LogindSessionMonitor();
  return *monitor;
}

}  // namespace platform
