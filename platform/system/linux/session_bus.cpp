#include "platform/system/linux/session_bus.h"

#include <mutex>

namespace platform {

GDBusConnection* take_session_bus(GError** failure) {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, failure);
  if (bus == nullptr) return nullptr;
  // GIO keeps its shared connection only while somebody holds it, and a new one would end the
  // process on close again: the first one taken is held for the life of the process.
  static std::once_flag kept;
  std::call_once(kept, [bus] {
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    g_object_ref(bus);
  });
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  return bus;
}

}  // namespace platform
