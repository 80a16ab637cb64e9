"""Peers that never answer, for the end-to-end tests and benchmarks of a client on a desktop
whose services misbehave:

- StalledBus: a "system bus" that accepts every connection and never says a word (a Unix socket
  pointed to by DBUS_SYSTEM_BUS_ADDRESS); it notes when each connection came;
- a notification server that never answers is desktop_bus.py's
  `DesktopBus(answer_notifications=False)`.

    with StalledBus() as bus, DesktopBus(answer_notifications=False) as desktop:
        env = {"DBUS_SYSTEM_BUS_ADDRESS": bus.address,
               "DBUS_SESSION_BUS_ADDRESS": desktop.address}
"""

import os
import shutil
import socket
import tempfile
import threading
import time



class StalledBus:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="teamloft-stalled-")
        path = os.path.join(self.folder, "system_bus_socket")
        self.address = f"unix:path={path}"
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen(64)
        self.lock = threading.Lock()
        self.accepted = []  # monotonic times of the connections, in order
        self.connections = []  # held open, never read or written
        self.thread = threading.Thread(target=self._accept, daemon=True)
        self.thread.start()

    def _accept(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:  # closed
                return
            with self.lock:
                self.accepted.append(time.monotonic())
                self.connections.append(connection)

    def connections_since(self, moment):
        """Monotonic times of the connections made at or after `moment`."""
        with self.lock:
            return [t for t in self.accepted if t >= moment]

    def spoken_since(self, moment):
        """Monotonic times of the connections made at or after `moment` on which the client has
        written something (its greeting): it has begun its call and waits for the answer. The
        bytes are looked at, never taken."""
        with self.lock:
            made = list(zip(self.accepted, self.connections))
        spoken = []
        for at, connection in made:
            if at < moment:
                continue
            try:
                if connection.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT):
                    spoken.append(at)
            except BlockingIOError:
                pass
            except OSError:  # closed by the client: it has left its call
                pass
        return spoken

    def close(self):
        self.listener.close()
        with self.lock:
            for connection in self.connections:
                connection.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
