"""A small Chrome DevTools Protocol driver for the Qt WebEngine shell.

Starts a host program with QTWEBENGINE_REMOTE_DEBUGGING on a free loopback port, finds the
page of the application's origin and evaluates expressions in it. Every wait has a deadline so
a miss fails fast. Uses Debian's python3-websocket: run with /usr/bin/python3.
"""

import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

APP_ORIGIN = "app://localhost/"


class DriverError(Exception):
    pass


STARTED = time.monotonic()


def step(text):
    """Prints `text` at once with the seconds since the driver started: when CTest ends a test at
    its timeout, the last of these lines says where the test stood."""
    print(f"[{time.monotonic() - STARTED:7.1f} s] {text}", flush=True)


def run_benchmark(main):
    """Runs a benchmark's main and exits with its status; a driver failure is one line and 1."""
    try:
        sys.exit(main())
    except DriverError as error:
        print(f"benchmark failed: {error}", file=sys.stderr)
        sys.exit(1)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for(what, check, deadline_s, interval_s=0.05):
    """Calls check() until it returns something truthy, and answers that; raises, naming
    `what`, after `deadline_s` seconds. The one wait of the drivers: every wait has a deadline and
    says what it waited for."""
    step(f"  waiting for {what} (at most {deadline_s:g} s)")
    until = time.monotonic() + deadline_s
    last_error = None
    while time.monotonic() < until:
        try:
            value = check()
            if value:
                return value
        except Exception as error:  # the server may not be up yet
            last_error = error
        time.sleep(interval_s)
    raise DriverError(f"timed out waiting for {what} (last error: {last_error})")


class Page:
    """A DevTools connection to one page target."""

    def __init__(self, target):
        self.url = target.get("url", "")
        self.socket = websocket.create_connection(
            target["webSocketDebuggerUrl"], timeout=30, suppress_origin=True)
        self.next_id = 0

    def evaluate(self, expression, deadline_s=15):
        """The value of `expression` (promises awaited); raises on a thrown exception."""
        self.next_id += 1
        call_id = self.next_id
        self.socket.settimeout(deadline_s)
        self.socket.send(json.dumps({
            "id": call_id,
            "method": "Runtime.evaluate",
            "params": {"expression": expression, "awaitPromise": True, "returnByValue": True,
                       "timeout": int(deadline_s * 1000)},
        }))
        until = time.monotonic() + deadline_s
        while time.monotonic() < until:
            message = json.loads(self.socket.recv())
            if message.get("id") != call_id:
                continue
            if "error" in message:
                raise DriverError(f"evaluate failed: {message['error']}")
            result = message["result"]
            if "exceptionDetails" in result:
                details = result["exceptionDetails"]
                text = details.get("exception", {}).get("description") or details.get("text")
                raise DriverError(f"page threw: {text}")
            return result["result"].get("value")
        raise DriverError(f"timed out evaluating {expression[:80]}")

    def evaluate_ending_page(self, expression, deadline_s=15):
        """Evaluates `expression`, which ends this very page (a window destroying itself). The
        browser may drop the page's DevTools connection before the evaluation's reply is sent,
        so the connection's loss stands for the reply; the caller checks that the page ended."""
        try:
            self.evaluate(expression, deadline_s)
        except (websocket.WebSocketConnectionClosedException, ConnectionError):
            pass

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass


class ShellSession:
    """One host process and a DevTools connection to its application page."""

    # A start of the sanitizer build on a machine whose every core is busy takes well over half a
    # minute before its page is there.
    def __init__(self, command, extra_env=None, start_deadline_s=90, bridge=True):
        self.port = free_port()
        env = dict(os.environ)
        env.update(extra_env or {})
        env["QTWEBENGINE_REMOTE_DEBUGGING"] = f"127.0.0.1:{self.port}"
        self.log = tempfile.NamedTemporaryFile(prefix="shell-host-", suffix=".log", delete=False)
        self.process = subprocess.Popen(command, env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.page = None
        try:
            target = wait_for("the application page",
                              lambda: self.find_target(APP_ORIGIN), start_deadline_s)
            self.page = Page(target)
            # A program without the shell (a benchmark's floor) has a page but no bridge.
            ready = "document.readyState === 'complete'"
            if bridge:
                ready += " && typeof window.desktop === 'object'"
            wait_for("window.desktop" if bridge else "the page", lambda: self.evaluate(ready, 5),
                     start_deadline_s)
        except Exception:
            self.close()
            raise

    def find_target(self, url_prefix):
        """The first page target whose URL starts with `url_prefix`, or None."""
        if self.process.poll() is not None:
            raise DriverError(f"host exited with {self.process.returncode}: {self.host_log()}")
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json", timeout=2) as reply:
            targets = json.load(reply)
        for target in targets:
            if target.get("type") == "page" and target.get("url", "").startswith(url_prefix):
                return target
        return None

    def open_page(self, url_prefix, deadline_s=15):
        """A connection to another page of the host, once it exists."""
        return Page(wait_for(f"a page at {url_prefix}", lambda: self.find_target(url_prefix),
                             deadline_s))

    def evaluate(self, expression, deadline_s=15):
        """Evaluates in the application page."""
        return self.page.evaluate(expression, deadline_s)

    def host_log(self):
        with open(self.log.name, "r", errors="replace") as file:
            return file.read()[-4000:]

    # Ending takes seconds on a loaded machine: the browser's processes go first.
    def close(self, deadline_s=30):
        if self.page is not None:
            self.page.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(deadline_s)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(deadline_s)
        self.log.close()
