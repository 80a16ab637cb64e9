// The session's lock state and its changes from systemd-logind over the system D-Bus: this
// process's session object (found by process id), its LockedHint property, its Lock and Unlock
// signals, and the manager's PrepareForSleep signal for suspend and resume.
//
// LockedHint is what tells: a screen locker sets it once the screen is locked. Lock and Unlock
// are logind's requests to the locker, which may never act on them, so they only make the watch
// read LockedHint again.
//
// Every use opens a private bus connection: the shared one of GIO ends the whole process when the
// bus goes away, and a watch must be able to close its own connection when it stops. No wait
// here is unbounded: connections are made asynchronously under a deadline, and calls carry one.
#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/owned.h"
#include "platform/system/session_monitor.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr char kLogind[] = "org.freedesktop.login1";
constexpr char kManagerPath[] = "/org/freedesktop/login1";
constexpr char kManager[] = "org.freedesktop.login1.Manager";
constexpr char kSession[] = "org.freedesktop.login1.Session";
constexpr char kProperties[] = "org.freedesktop.DBus.Properties";
// A whole reading of the lock state (connection, session lookup, property) ends within this.
constexpr milliseconds kReadBudget{2000};
// The watch's connection attempt and each of its calls.
constexpr milliseconds kWatchCallTimeout{2000};
// After a lost or failed connection the watch tries again, first soon, then less often.
constexpr milliseconds kFirstRetry{1000};
constexpr milliseconds kLastRetry{15000};

const auto kBusFlags = static_cast<GDBusConnectionFlags>(
    G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);

struct ConnectionDeleter {
  void operator()(GDBusConnection* connection) const {
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
  }
};
using Connection = std::unique_ptr<GDBusConnection, ConnectionDeleter>;

// The system bus's address as GIO finds it (DBUS_SYSTEM_BUS_ADDRESS or the standard socket).
std::optional<std::string> system_bus_address() {
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr);
  if (address == nullptr) return std::nullopt;
  std::string text(address);
  g_free(address);
  return text;
}

int remaining_ms(steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<milliseconds>(deadline - steady_clock::now());
  return static_cast<int>(std::max<milliseconds::rep>(left.count(), 0));
}

// A timer on `context` that cancels `cancellable` after `delay`; the caller destroys and unrefs
// it. A timer that has fired stays valid until then.
GSource* cancel_after(GCancellable* cancellable, milliseconds delay, GMainContext* context) {
  GSource* timer =
      g_timeout_source_new(static_cast<guint>(std::max<milliseconds::rep>(delay.count(), 0)));
  g_source_set_callback(
      timer,
      [](gpointer data) {
        g_cancellable_cancel(static_cast<GCancellable*>(data));
        return G_SOURCE_REMOVE;
      },
      cancellable, nullptr);
  g_source_attach(timer, context);
  return timer;
}

// Opens a private system bus connection by `deadline`, on a main context of its own: GIO has no
// synchronous connect with a time limit.
Connection open_system_bus(steady_clock::time_point deadline) {
  const auto address = system_bus_address();
  if (!address) return nullptr;
  // GIO connects on a thread of its own, which a cancel does not stop: an attempt still
  // running at the deadline is left behind. Its answer would arrive on this call's context,
  // which nobody runs any more, so the record it would write to is never touched again.
  struct Attempt {
    GDBusConnection* connection = nullptr;
    bool done = false;
  };
  auto* attempt = new Attempt;
  GMainContext* context = g_main_context_new();
  g_main_context_push_thread_default(context);
  GCancellable* cancellable = g_cancellable_new();
  g_dbus_connection_new_for_address(
      address->c_str(), kBusFlags, nullptr, cancellable,
      [](GObject*, GAsyncResult* result, gpointer data) {
        auto* attempt = static_cast<Attempt*>(data);
        attempt->connection = g_dbus_connection_new_for_address_finish(result, nullptr);
        attempt->done = true;
      },
      attempt);
  GSource* timer = cancel_after(cancellable, milliseconds(remaining_ms(deadline)), context);
  // The timer wakes the wait at the deadline.
  while (!attempt->done && !g_cancellable_is_cancelled(cancellable)) {
    g_main_context_iteration(context, TRUE);
  }
  // An attempt that ended with the cancel has answered by now, or is left behind.
  while (!attempt->done && g_main_context_iteration(context, FALSE)) {
  }
  g_source_destroy(timer);
  g_source_unref(timer);
  g_object_unref(cancellable);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
  if (!attempt->done) return nullptr;
  Connection bus(attempt->connection);
  delete attempt;
  return bus;
}

// The reply of one method call made by `deadline`, or null; the caller unrefs it.
GVariant* call(GDBusConnection* bus, const char* path, const char* interface, const char* method,
               GVariant* arguments, const char* reply_type, steady_clock::time_point deadline) {
  const int timeout = remaining_ms(deadline);
  if (timeout == 0) {
    if (arguments != nullptr) g_variant_unref(g_variant_ref_sink(arguments));
    return nullptr;
  }
  return g_dbus_connection_call_sync(bus, kLogind, path, interface, method, arguments,
                                     G_VARIANT_TYPE(reply_type), G_DBUS_CALL_FLAGS_NONE, timeout,
                                     nullptr, nullptr);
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
std::optional<std::string> own_session_path(GDBusConnection* bus,
                                            steady_clock::time_point deadline) {
  auto path =
      object_path_of(call(bus, kManagerPath, kManager, "GetSessionByPID",
                          g_variant_new("(u)", static_cast<guint32>(getpid())), "(o)", deadline));
  if (path) return path;
  const char* session_id = std::getenv("XDG_SESSION_ID");
  if (session_id == nullptr || *session_id == '\0') return std::nullopt;
  return object_path_of(call(bus, kManagerPath, kManager, "GetSession",
                             g_variant_new("(s)", session_id), "(o)", deadline));
}

// The lock state in a reply of Properties.Get for LockedHint; the reply is consumed.
std::optional<SessionLock> lock_of(GVariant* reply) {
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
// event loop the program's main thread runs. Everything it does with the bus is asynchronous on
// that loop: it connects, finds the session, subscribes and reads LockedHint; when the bus
// connection drops it says so and connects again, soon at first and then every 15 s.
class LogindWatch final : public SessionWatch {
 public:
  explicit LogindWatch(SessionMonitor::Listener listener) : listener_(std::move(listener)) {}

  ~LogindWatch() override {
    if (!thread_.valid()) return;
    // Queued on the watch's own context, never run here: the loop may not have started yet. The
    // join is bounded: every call of the watch is asynchronous, so the loop ends at this source,
    // and what follows cancels what is pending without waiting for the bus.
    GSource* source = g_idle_source_new();
    g_source_set_callback(source, &LogindWatch::quit, this, nullptr);
    g_source_attach(source, context_);
    g_source_unref(source);
    thread_.end();
  }

  // Starts the watch's thread; the connection is made there, so this never waits for the bus.
  void start() {
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    stopping_ = g_cancellable_new();
    // Without a thread the watch follows nothing, as when the bus cannot be reached.
    auto thread = OwnedThread::start("session-watch", [this](std::stop_token) { run(); });
    if (thread) thread_ = std::move(*thread);
  }

  bool follows_session() const override { return following_.load(); }

 private:
  static gboolean quit(gpointer self) {
    auto* watch = static_cast<LogindWatch*>(self);
    g_cancellable_cancel(watch->stopping_);
    if (watch->attempt_ != nullptr) g_cancellable_cancel(watch->attempt_);
    g_main_loop_quit(watch->loop_);
    return G_SOURCE_REMOVE;
  }

  void run() {
    g_main_context_push_thread_default(context_);
    connect();
    g_main_loop_run(loop_);
    drop_connection();
    for (GSource** source : {&retry_, &attempt_timer_}) {
      if (*source == nullptr) continue;
      g_source_destroy(*source);
      g_source_unref(*source);
      *source = nullptr;
    }
    // Lets the cancelled calls and the connection's clean-ups finish before the context goes.
    while (g_main_context_iteration(context_, FALSE)) {
    }
    g_object_unref(stopping_);
    g_main_context_pop_thread_default(context_);
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
  }

  // --- connecting ---------------------------------------------------------------------------

  void connect() {
    const auto address = system_bus_address();
    if (!address) return retry_later();
    attempt_ = g_cancellable_new();
    g_dbus_connection_new_for_address(address->c_str(), kBusFlags, nullptr, attempt_,
                                      &LogindWatch::on_connected, this);
    attempt_timer_ = cancel_after(attempt_, kWatchCallTimeout, context_);
  }

  static void on_connected(GObject*, GAsyncResult* result, gpointer self) {
    auto* watch = static_cast<LogindWatch*>(self);
    GDBusConnection* bus = g_dbus_connection_new_for_address_finish(result, nullptr);
    if (watch->attempt_timer_ != nullptr) {
      g_source_destroy(watch->attempt_timer_);
      g_source_unref(watch->attempt_timer_);
      watch->attempt_timer_ = nullptr;
    }
    g_object_unref(watch->attempt_);
    watch->attempt_ = nullptr;
    if (g_cancellable_is_cancelled(watch->stopping_)) {
      if (bus != nullptr) ConnectionDeleter{}(bus);
      return;
    }
    if (bus == nullptr) return watch->retry_later();
    watch->connected(bus);
  }

  void connected(GDBusConnection* bus) {
    bus_ = bus;
    retry_delay_ = kFirstRetry;
    g_dbus_connection_set_exit_on_close(bus_, FALSE);
    closed_handler_ = g_signal_connect(bus_, "closed", G_CALLBACK(&LogindWatch::on_closed), this);
    subscribe(kManager, "PrepareForSleep", kManagerPath, nullptr);
    call_async(kManagerPath, kManager, "GetSessionByPID",
               g_variant_new("(u)", static_cast<guint32>(getpid())), "(o)",
               &LogindWatch::on_session_by_pid);
  }

  static void on_closed(GDBusConnection*, gboolean, GError*, gpointer self) {
    auto* watch = static_cast<LogindWatch*>(self);
    watch->drop_connection();
    if (watch->following_.exchange(false)) watch->listener_(SessionEvent::WatchLost);
    watch->retry_later();
  }

  void drop_connection() {
    if (bus_ == nullptr) return;
    for (guint id : subscriptions_) g_dbus_connection_signal_unsubscribe(bus_, id);
    subscriptions_.clear();
    g_signal_handler_disconnect(bus_, closed_handler_);
    ConnectionDeleter{}(bus_);
    bus_ = nullptr;
    session_.clear();
  }

  void retry_later() {
    if (g_cancellable_is_cancelled(stopping_)) return;
    retry_ = g_timeout_source_new(static_cast<guint>(retry_delay_.count()));
    retry_delay_ = std::min(retry_delay_ * 2, kLastRetry);
    g_source_set_callback(
        retry_,
        [](gpointer self) {
          auto* watch = static_cast<LogindWatch*>(self);
          g_source_unref(watch->retry_);
          watch->retry_ = nullptr;
          watch->connect();
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
    g_source_attach(retry_, context_);
  }

  // --- finding the session ------------------------------------------------------------------

  using Reply = void (LogindWatch::*)(GVariant* reply);

  // Calls a logind method on the watch's connection; `then` gets the reply, or null.
  void call_async(const char* path, const char* interface, const char* method, GVariant* arguments,
                  const char* reply_type, Reply then) {
    struct Pending {
      LogindWatch* watch;
      Reply then;
    };
    g_dbus_connection_call(
        bus_, kLogind, path, interface, method, arguments, G_VARIANT_TYPE(reply_type),
        G_DBUS_CALL_FLAGS_NONE, static_cast<int>(kWatchCallTimeout.count()), stopping_,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
          GVariant* reply =
              g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
          LogindWatch* watch = pending->watch;
          // A reply from a connection since dropped, or one that arrives while stopping.
          if (g_cancellable_is_cancelled(watch->stopping_) ||
              G_DBUS_CONNECTION(source) != watch->bus_) {
            if (reply != nullptr) g_variant_unref(reply);
            return;
          }
          (watch->*(pending->then))(reply);
        },
        new Pending{this, then});
  }

  void on_session_by_pid(GVariant* reply) {
    if (auto path = object_path_of(reply)) return follow(*path);
    const char* session_id = std::getenv("XDG_SESSION_ID");
    if (session_id == nullptr || *session_id == '\0') return;
    call_async(kManagerPath, kManager, "GetSession", g_variant_new("(s)", session_id), "(o)",
               &LogindWatch::on_session_by_id);
  }

  void on_session_by_id(GVariant* reply) {
    if (auto path = object_path_of(reply)) follow(*path);
  }

  void follow(const std::string& session) {
    session_ = session;
    for (const char* member : {"Lock", "Unlock"})
      subscribe(kSession, member, session_.c_str(), nullptr);
    subscribe(kProperties, "PropertiesChanged", session_.c_str(), kSession);
    // The bus handles one connection's messages in order: once this answer is back, the match
    // rules sent before it are in force, and no change made after it is missed.
    call_async(session_.c_str(), kProperties, "Get", g_variant_new("(ss)", kSession, "LockedHint"),
               "(v)", &LogindWatch::on_first_locked_hint);
  }

  void on_first_locked_hint(GVariant* reply) {
    following_ = true;
    listener_(SessionEvent::WatchFollows);
    on_locked_hint(reply);
  }

  void on_locked_hint(GVariant* reply) {
    if (const auto lock = lock_of(reply)) {
      listener_(*lock == SessionLock::Locked ? SessionEvent::Locked : SessionEvent::Unlocked);
    }
  }

  // --- signals ------------------------------------------------------------------------------

  void subscribe(const char* interface, const char* member, const char* path, const char* arg0) {
    subscriptions_.push_back(g_dbus_connection_signal_subscribe(
        bus_, kLogind, interface, member, path, arg0, G_DBUS_SIGNAL_FLAGS_NONE,
        &LogindWatch::on_signal, this, nullptr));
  }

  static void on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                        const gchar* member, GVariant* parameters, gpointer self) {
    static_cast<LogindWatch*>(self)->deliver(member, parameters);
  }

  void deliver(const std::string& member, GVariant* parameters) {
    if (member == "Lock" || member == "Unlock") {
      // A request to the screen locker: whether it locked shows in LockedHint.
      call_async(session_.c_str(), kProperties, "Get",
                 g_variant_new("(ss)", kSession, "LockedHint"), "(v)",
                 &LogindWatch::on_locked_hint);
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
  GCancellable* stopping_ = nullptr;  // cancelled when the watch stops
  OwnedThread thread_;
  // The rest is used on the watch's thread only.
  GCancellable* attempt_ = nullptr;
  GSource* attempt_timer_ = nullptr;
  GSource* retry_ = nullptr;
  milliseconds retry_delay_ = kFirstRetry;
  GDBusConnection* bus_ = nullptr;
  gulong closed_handler_ = 0;
  std::string session_;
  std::vector<guint> subscriptions_;
  std::atomic<bool> following_{false};
};

class LogindSessionMonitor final : public SessionMonitor {
 public:
  std::optional<SessionLock> read_lock() override {
    const auto deadline = steady_clock::now() + kReadBudget;
    Connection bus = open_system_bus(deadline);
    if (!bus) return std::nullopt;
    const auto session = own_session_path(bus.get(), deadline);
    if (!session) return std::nullopt;
    return lock_of(call(bus.get(), session->c_str(), kProperties, "Get",
                        g_variant_new("(ss)", kSession, "LockedHint"), "(v)", deadline));
  }

  std::unique_ptr<SessionWatch> watch(Listener listener) override {
    auto watch = std::make_unique<LogindWatch>(std::move(listener));
    watch->start();
    return watch;
  }
};

}  // namespace

SessionMonitor& system_session_monitor() {
  static LogindSessionMonitor* monitor = new LogindSessionMonitor();
  return *monitor;
}

}  // namespace platform
