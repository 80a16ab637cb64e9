// The process's shared connection to the desktop session's D-Bus, as the Linux back ends take it.
#pragma once

#include <gio/gio.h>

namespace platform {

// GIO's shared session-bus connection (one for the whole process, also the one libsecret and
// the browser launch use), with GIO's exit-on-close switched off: losing the session bus must
// not end the program. Every back end that uses the session bus calls this before it does, so
// the setting is in place from the moment the connection is first made; the connection is then
// held for the life of the process. Null when there is no session bus; otherwise the caller
// unrefs it.
GDBusConnection* take_session_bus(GError** failure);

}  // namespace platform
