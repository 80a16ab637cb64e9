"""A desktop notification server that holds every call unanswered until it is told to answer.

    /usr/bin/python3 held_notification_server.py

It owns org.freedesktop.Notifications on the session bus. Calls to that interface are noted and
kept waiting. On the same object, the interface org.teamloft.test.HeldServer has:
  Calls() -> as: the methods received so far, in order;
  Bodies() -> as: the bodies of the Notify calls received so far, in order;
  Release(): answers every held call, and from then on answers at once.
"""

import os
import sys

from gi.repository import Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures"))
from notification_interface import NOTIFICATIONS_INTERFACE  # noqa: E402

XML = """
<node>
""" + NOTIFICATIONS_INTERFACE + """
  <interface name="org.teamloft.test.HeldServer">
    <method name="Calls"><arg type="as" direction="out"/></method>
    <method name="Bodies"><arg type="as" direction="out"/></method>
    <method name="Release"/>
  </interface>
</node>
"""

calls = []
bodies = []
held = []
released = False


def answer(invocation, method):
    if method == "GetCapabilities":
        invocation.return_value(GLib.Variant("(as)", (["body"],)))
    elif method == "GetServerInformation":
        invocation.return_value(GLib.Variant("(ssss)", ("held", "teamloft", "1", "1.2")))
    else:
        invocation.return_value(GLib.Variant("(u)", (len(calls),)))


def on_call(connection, sender, path, interface, method, parameters, invocation):
    global released
    if interface == "org.teamloft.test.HeldServer":
        if method == "Calls":
            invocation.return_value(GLib.Variant("(as)", (calls,)))
        elif method == "Bodies":
            invocation.return_value(GLib.Variant("(as)", (bodies,)))
        else:
            released = True
            for waiting, name in held:
                answer(waiting, name)
            held.clear()
            invocation.return_value(None)
        return
    calls.append(method)
    if method == "Notify":
        bodies.append(parameters.unpack()[4])
    if released:
        answer(invocation, method)
    else:
        held.append((invocation, method))


def on_bus(connection, name):
    node = Gio.DBusNodeInfo.new_for_xml(XML)
    for interface in node.interfaces:
        connection.register_object("/org/freedesktop/Notifications", interface, on_call)


loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.Notifications",
                 Gio.BusNameOwnerFlags.NONE, on_bus, None, lambda *_: sys.exit(1))
loop.run()
