"""Secret Service keyrings of a test's own, on a private session bus (desktop_bus.py's, with its
tray host and notification server), for the end-to-end tests of a client whose keyring stops
answering:

- PrivateKeyring: a real keyring daemon, unlocked, with its files in a folder of its own, so the
  shared test keyring is never touched; freeze() stops it with SIGSTOP (as a locked keyring
  waiting on its unlock prompt behaves), thaw() lets it go on;
- SilentKeyring: a connection that owns the Secret Service's bus name and drops every call it is
  sent, unanswered, from the start.

    with PrivateKeyring() as keyring:
        session = folders.start(extra_env=keyring.client_env())
        ...
        keyring.freeze()
"""

import os
import shutil
import signal
import subprocess
import tempfile
import threading

from gi.repository import Gio, GLib

import cdp
from desktop_bus import DesktopBus

SECRETS = "org.freedesktop.secrets"
PASSWORD = "ci-pass"


def name_has_owner(bus, name):
    reply = bus.client.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus", "NameHasOwner",
                                 GLib.Variant("(s)", (name,)), None, 0, 5000, None)
    return reply.unpack()[0]


class PrivateKeyring:
    def __init__(self):
        self.bus = DesktopBus()
        self.folder = tempfile.mkdtemp(prefix="teamloft-keyring-")
        runtime = os.path.join(self.folder, "run")
        os.mkdir(runtime, 0o700)
        # Without a display: a keyring with one would open its prompt instead of answering.
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "GNOME_KEYRING_CONTROL")}
        env.update(DBUS_SESSION_BUS_ADDRESS=self.bus.address, HOME=self.folder,
                   XDG_DATA_HOME=os.path.join(self.folder, "data"), XDG_RUNTIME_DIR=runtime)
        self.daemon = subprocess.Popen(
            ["gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=env, text=True)
        self.daemon.stdin.write(PASSWORD)
        self.daemon.stdin.close()
        self.frozen = False
        try:
            cdp.wait_for("the private keyring on its bus",
                         lambda: name_has_owner(self.bus, SECRETS), 15)
        except Exception:
            self.close()
            raise

    def client_env(self):
        return {"DBUS_SESSION_BUS_ADDRESS": self.bus.address}

    def freeze(self):
        self.daemon.send_signal(signal.SIGSTOP)
        self.frozen = True

    def thaw(self):
        if self.frozen:
            self.daemon.send_signal(signal.SIGCONT)
            self.frozen = False

    def close(self):
        self.thaw()
        if self.daemon.poll() is None:
            self.daemon.terminate()
            try:
                self.daemon.wait(10)
            except subprocess.TimeoutExpired:
                self.daemon.kill()
                self.daemon.wait(10)
        self.bus.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


class SilentKeyring:
    def __init__(self):
        self.bus = DesktopBus()
        self.lock = threading.Lock()
        self.dropped = 0  # calls received and left unanswered
        self.connection = Gio.DBusConnection.new_for_address_sync(
            self.bus.address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        # A filter that swallows every call: nothing is dispatched, so nothing is ever answered
        # (not even with an error), as a keyring that hangs behaves.
        self.filter = self.connection.add_filter(self._drop_calls)
        self.connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "RequestName",
                                  GLib.Variant("(su)", (SECRETS, 4)), None, 0, 5000, None)
        cdp.wait_for("the silent keyring's name", lambda: name_has_owner(self.bus, SECRETS), 15)

    def _drop_calls(self, connection, message, incoming):
        if incoming and message.get_message_type() == Gio.DBusMessageType.METHOD_CALL:
            with self.lock:
                self.dropped += 1
            return None
        return message

    def calls(self):
        with self.lock:
            return self.dropped

    def client_env(self):
        return {"DBUS_SESSION_BUS_ADDRESS": self.bus.address}

    def close(self):
        self.connection.remove_filter(self.filter)
        self.connection.close_sync(None)
        self.bus.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
