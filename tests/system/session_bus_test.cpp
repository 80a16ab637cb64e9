// The shared session-bus connection, as the program's first user of it takes it: losing the bus
// must not end the process, so GIO's exit-on-close is off from the start.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/system/credential_store.h"

namespace platform {
namespace {

TEST(SharedSessionBus, TheCredentialStoreTakesItWithoutExitOnClose) {
  ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)
      << "run under scripts/with-test-services.sh, which starts a session bus";
  // Nothing else in this program has taken the connection yet: the store is its first user,
  // as at the start of the program, before any notification.
  (void)system_credential_store();
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  ASSERT_NE(bus, nullptr);
  EXPECT_FALSE(g_dbus_connection_get_exit_on_close(bus));
  g_object_unref(bus);
}

}  // namespace
}  // namespace platform
