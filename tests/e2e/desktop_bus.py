"""A private D-Bus session bus for one end-to-end test, with a desktop's services on it: a tray
host (the StatusNotifierWatcher that tray icons register with) and a notification server that
notes what it is asked to show. Nothing is started by bus activation: the bus has no service
folders, so whatever the machine has installed stays out.

    with DesktopBus() as bus:
        env = {"DBUS_SESSION_BUS_ADDRESS": bus.address}
        ...
        bus.tray_tooltip(), bus.tray_icons(), bus.notifications()

With answer_notifications=False the notification server never answers: it notes each call
(bus.notification_calls()) and keeps it waiting, as a hung desktop service would.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import threading

from gi.repository import Gio, GLib

import cdp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures"))
from notification_interface import NOTIFICATIONS_INTERFACE  # noqa: E402

CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=FOLDER</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

SERVICES = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
""" + NOTIFICATIONS_INTERFACE + """
</node>
"""

BADGE_ARGB = bytes([0xFF, 0xF5, 0xB9, 0x46])


class DesktopBus:
    def __init__(self, answer_notifications=True):
        self.answer_notifications = answer_notifications
        self.held = []  # calls of a server that never answers, kept so none is answered
        self.asked = []  # the method of every call to the notification server
        self.folder = tempfile.mkdtemp(prefix="teamloft-bus-")
        config = os.path.join(self.folder, "bus.conf")
        with open(config, "w") as file:
            file.write(CONFIG.replace("FOLDER", self.folder))
        self.daemon = subprocess.Popen(["dbus-daemon", "--config-file", config, "--nofork",
                                        "--print-address=1"], stdout=subprocess.PIPE, text=True)
        self.address = self.daemon.stdout.readline().strip()
        self.items = []  # (bus name, object path) of registered tray items
        self.shown = []  # (summary, body) of every notification
        self.lock = threading.Lock()
        self.context = GLib.MainContext.new()
        self.loop = GLib.MainLoop.new(self.context, False)
        ready = threading.Event()
        self.thread = threading.Thread(target=self._serve, args=(ready,), daemon=True)
        self.thread.start()
        if not ready.wait(15):
            raise AssertionError("the private session bus did not come up")
        self.client = Gio.DBusConnection.new_for_address_sync(
            self.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def _serve(self, ready):
        self.context.push_thread_default()
        connection = Gio.DBusConnection.new_for_address_sync(
            self.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        node = Gio.DBusNodeInfo.new_for_xml(SERVICES)
        connection.register_object("/StatusNotifierWatcher", node.interfaces[0], self._watcher,
                                   self._watcher_property, None)
        connection.register_object("/org/freedesktop/Notifications", node.interfaces[1],
                                   self._notifications, None, None)
        for name in ("org.kde.StatusNotifierWatcher", "org.freedesktop.Notifications"):
            connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", "RequestName",
                                 GLib.Variant("(su)", (name, 4)), None, 0, 5000, None)
        ready.set()
        self.loop.run()
        connection.close_sync(None)

    def _watcher(self, connection, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            (service,) = parameters.unpack()
            item = (sender, service) if service.startswith("/") else (service,
                                                                      "/StatusNotifierItem")
            with self.lock:
                self.items.append(item)
        invocation.return_value(None)

    def _watcher_property(self, connection, sender, path, interface, name):
        if name == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        if name == "ProtocolVersion":
            return GLib.Variant("i", 0)
        with self.lock:
            return GLib.Variant("as", [service for service, _ in self.items])

    def _notifications(self, connection, sender, path, interface, method, parameters,
                       invocation):
        with self.lock:
            self.asked.append(method)
        if not self.answer_notifications:
            self.held.append(invocation)
        elif method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (["body"],)))
        elif method == "GetServerInformation":
            invocation.return_value(GLib.Variant("(ssss)", ("test", "teamloft", "1", "1.2")))
        else:
            _, _, _, summary, body, _, _, _ = parameters.unpack()
            with self.lock:
                self.shown.append((summary, body))
                number = len(self.shown)
            invocation.return_value(GLib.Variant("(u)", (number,)))

    def notifications(self):
        with self.lock:
            return list(self.shown)

    def notification_calls(self):
        """The methods the notification server was called with, in order."""
        with self.lock:
            return list(self.asked)

    def _item_property(self, name):
        item = cdp.wait_for("the tray icon on the tray host",
                            lambda: self.items[-1] if self.items else None, 20)
        reply = self.client.call_sync(item[0], item[1], "org.freedesktop.DBus.Properties", "Get",
                                      GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", name)),
                                      None, 0, 5000, None)
        return reply.unpack()[0]

    def tray_tooltip(self):
        """The title of the tray icon's tooltip."""
        return self._item_property("ToolTip")[2]

    def tray_badged(self):
        """Whether any pixel of the tray icon's images has the badge's colour."""
        for _, _, pixels in self._item_property("IconPixmap"):
            data = bytes(pixels)
            if any(data[i:i + 4] == BADGE_ARGB for i in range(0, len(data), 4)):
                return True
        return False

    def close(self):
        self.context.invoke_full(GLib.PRIORITY_DEFAULT, self.loop.quit)
        self.thread.join(10)
        self.client.close_sync(None)
        self.daemon.terminate()
        self.daemon.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
