#include "platform/system/linux/session_bus.h"

namespace platform {

GDBusConnection* take_session_bus(GError** failure) {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, failure);
  if (bus != nullptr) g_dbus_connection_set_exit_on_close(bus, FALSE);
  return bus;
}

}  // namespace platform
