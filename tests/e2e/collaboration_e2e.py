"""End-to-end tests of the client's collaboration commands against a fake service.

    /usr/bin/python3 collaboration_e2e.py <teamloft> <print_security_policy> <group>

Groups: sign_in, organization. The fake service speaks plain HTTP on loopback (allowed for
development) and serves the organization event sockets on the same port; the default browser of
the scenario's private desktop is a recording double, so the Google page is never fetched. Needs
an X display and the keyring (scripts/with-test-services.sh).
"""

import base64
import contextlib
import hashlib
import http.server
import json
import os
import re
import subprocess
import sys
import threading

from websocket import ABNF
from websocket._abnf import frame_buffer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from client_e2e import Folders, invoke, run_group  # noqa: E402
from support import expect  # noqa: E402

GOOGLE_PAGE = "https://accounts.google.com/o/oauth2/v2/auth?client_id=e2e&state=s%201"
TOKEN = "tok-e2e"
ACCOUNT = {"id": "u-e2e", "name": "Ada"}
CREDENTIAL_TARGET = "QuarryLight/Session/v1"
# Sent in braces and upper case: the program uses it exactly so, percent-encoded on the wire.
ORG = "{0F8FAD5B-D9CB-469F-A165-70867728950E}"
ORG_ON_THE_WIRE = "%7B0F8FAD5B-D9CB-469F-A165-70867728950E%7D"
WEBSOCKET_GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
EVENTS_PATH = re.compile(r"^/organizations/([^/]+)/events$")


class ServedSocket:
    """One event socket the program opened: the upgrade's headers, the messages it sent, and a
    way to push a text message to it. Frames are made and read by python3-websocket's framing;
    the upgrade answer is the few lines the protocol fixes."""

    def __init__(self, handler, organization):
        self.organization = organization
        self.upgrade_headers = dict(handler.headers.items())
        self.connection = handler.connection
        self.rfile = handler.rfile
        self.received = []
        self.closed = threading.Event()
        self.send_lock = threading.Lock()

    def push_text(self, text):
        frame = ABNF(1, 0, 0, 0, ABNF.OPCODE_TEXT, 0, text.encode()).format()
        with self.send_lock:
            self.connection.sendall(frame)

    def read_until_closed(self):
        def recv(size):
            data = self.rfile.read1(size)
            if not data:
                raise EOFError
            return data

        frames = frame_buffer(recv, skip_utf8_validation=False)
        try:
            while True:
                frame = frames.recv_frame()
                if frame.opcode == ABNF.OPCODE_CLOSE:
                    break
                if frame.opcode == ABNF.OPCODE_TEXT:
                    self.received.append(frame.data.decode())
        except (EOFError, OSError):
            pass
        self.closed.set()


class FakeService:
    """The collaboration service's sign-in, account and logout routes, with a log of requests.
    The sign-in completes once the browser double has been asked to open the Google page."""

    def __init__(self, opened_file):
        self.opened_file = opened_file
        self.requests = []
        self.lock = threading.Lock()
        self.revoked = set()
        self.sockets = []
        service = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                service.handle(self)

            def do_POST(self):
                service.handle(self)

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    @property
    def base(self):
        return f"http://127.0.0.1:{self.server.server_address[1]}"

    def browser_opened(self):
        if not os.path.exists(self.opened_file):
            return []
        with open(self.opened_file) as file:
            return file.read().splitlines()

    def answer(self, method, path, bearer):
        if (method, path) == ("POST", "/auth/google/start"):
            return 200, {"ticket": "t-e2e", "authorizationUrl": GOOGLE_PAGE}
        if (method, path) == ("POST", "/auth/google/poll"):
            if not self.browser_opened():
                return 200, {"status": "pending"}
            return 200, {"status": "complete", "token": TOKEN, "user": ACCOUNT}
        if (method, path) == ("GET", "/me"):
            if bearer == TOKEN and TOKEN not in self.revoked:
                return 200, ACCOUNT
            return 401, {"error": "Sign in again."}
        if (method, path) == ("POST", "/auth/logout"):
            self.revoked.add(bearer)
            return 204, None
        if method == "GET" and re.fullmatch(r"/organizations/[^/]+/workspace", path):
            if bearer == TOKEN and TOKEN not in self.revoked:
                return 200, {"name": "Workspace"}
            return 401, {"error": "Sign in again."}
        return 404, {"error": "No such route."}

    def serve_socket(self, handler, organization):
        key = handler.headers.get("Sec-WebSocket-Key") or ""
        accept = base64.b64encode(hashlib.sha1((key + WEBSOCKET_GUID).encode()).digest())
        # An upgrade is answered in HTTP/1.1 (the handler's default is 1.0).
        handler.protocol_version = "HTTP/1.1"
        handler.send_response(101, "Switching Protocols")
        handler.send_header("Upgrade", "websocket")
        handler.send_header("Connection", "Upgrade")
        handler.send_header("Sec-WebSocket-Accept", accept.decode())
        handler.end_headers()
        handler.close_connection = True
        socket = ServedSocket(handler, organization)
        with self.lock:
            self.sockets.append(socket)
        socket.read_until_closed()

    def handle(self, handler):
        events = EVENTS_PATH.match(handler.path)
        if events and (handler.headers.get("Upgrade") or "").lower() == "websocket":
            self.serve_socket(handler, events.group(1))
            return
        length = int(handler.headers.get("Content-Length") or 0)
        body = handler.rfile.read(length).decode() if length else ""
        authorization = handler.headers.get("Authorization") or ""
        bearer = authorization[len("Bearer "):] if authorization.startswith("Bearer ") else None
        with self.lock:
            self.requests.append({"method": handler.command, "path": handler.path,
                                  "bearer": bearer, "body": body})
            status, value = self.answer(handler.command, handler.path, bearer)
        data = b"" if value is None else json.dumps(value).encode()
        handler.send_response(status)
        if value is not None:
            handler.send_header("Content-Type", "application/json")
        handler.send_header("Content-Length", str(len(data)))
        handler.end_headers()
        handler.wfile.write(data)

    def paths(self):
        with self.lock:
            return [(r["method"], r["path"]) for r in self.requests]

    def find(self, method, path):
        with self.lock:
            return [r for r in self.requests if (r["method"], r["path"]) == (method, path)]


@contextlib.contextmanager
def fake_service(opened_file, kind=FakeService):
    service = kind(opened_file)
    service.thread.start()
    try:
        yield service
    finally:
        service.server.shutdown()
        service.server.server_close()


def install_browser_double(folders):
    """Makes a recording script the default https handler of the scenario's desktop; answers
    the file in which it writes each address it is asked to open."""
    opened = os.path.join(folders.root, "opened.txt")
    script = os.path.join(folders.root, "recording-browser")
    with open(script, "w") as file:
        file.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{opened}'\n")
    os.chmod(script, 0o755)
    applications = os.path.join(folders.env["XDG_DATA_HOME"], "applications")
    os.makedirs(applications, exist_ok=True)
    with open(os.path.join(applications, "recording-browser.desktop"), "w") as file:
        file.write("[Desktop Entry]\nType=Application\nName=Recording browser\n"
                   f"Exec={script} %u\nMimeType=x-scheme-handler/https;\n")
    with open(os.path.join(folders.config_home, "mimeapps.list"), "w") as file:
        file.write("[Default Applications]\nx-scheme-handler/https=recording-browser.desktop\n")
    return opened


def remembered_credential():
    """The remembered sign-in in the Secret Service, or None."""
    found = subprocess.run(["secret-tool", "lookup", "target", CREDENTIAL_TARGET],
                           capture_output=True, text=True, timeout=10)
    return found.stdout if found.returncode == 0 and found.stdout else None


def invoke_within(session, command, args="{}", deadline_s=30):
    return session.evaluate(
        f'window.desktop.invoke("{command}", {args}).then(v => v, e => ({{rejected: e}}))',
        deadline_s)


def sign_in_restore_and_sign_out(setup):
    with Folders(setup) as folders, fake_service(install_browser_double(folders)) as service:
        subprocess.run(["secret-tool", "clear", "target", CREDENTIAL_TARGET], timeout=10)
        first = folders.start()
        reply = invoke_within(first, "shared_google_auth",
                              json.dumps({"baseUrl": service.base + "/", "timeZone": "UTC"}))
        expect(reply, {"user": ACCOUNT}, "sign-in reply")
        expect(service.browser_opened(), [GOOGLE_PAGE], "pages the browser was asked to open")
        start = service.find("POST", "/auth/google/start")
        expect([json.loads(r["body"]) for r in start], [{"timeZone": "UTC"}], "start request")
        expect(service.find("POST", "/auth/google/cancel"), [], "cancel requests")
        expect(invoke(first, "shared_request", '{"method": "GET", "path": "/me"}'), ACCOUNT,
               "account after sign-in")
        if remembered_credential() is None:
            raise AssertionError("no credential remembered after sign-in")
        first.close()

        second = folders.start()
        expect(invoke_within(second, "shared_restore"),
               {"baseUrl": service.base, "organizationId": None, "user": ACCOUNT},
               "restore after a restart")
        expect(invoke(second, "shared_request", '{"method": "GET", "path": "/me"}'), ACCOUNT,
               "account after restore")
        expect(invoke_within(second, "shared_disconnect"), None, "sign-out reply")
        expect(invoke(second, "shared_request", '{"method": "GET", "path": "/me"}'),
               {"rejected": "Sign in to continue."}, "account after sign-out")
        logouts = service.find("POST", "/auth/logout")
        expect([r["bearer"] for r in logouts], [TOKEN], "logout requests")
        expect(remembered_credential(), None, "credential after sign-out")


# Records every "collaboration-event" the page hears.
LISTEN_TO_COLLABORATION_EVENTS = """
(async () => {
  window.heard = [];
  await window.desktop.listen("collaboration-event", (e) => heard.push(e.payload));
  return true;
})()
"""


def signed_in_session(folders, service):
    subprocess.run(["secret-tool", "clear", "target", CREDENTIAL_TARGET], timeout=10)
    session = folders.start()
    reply = invoke_within(session, "shared_google_auth",
                          json.dumps({"baseUrl": service.base, "timeZone": "UTC"}))
    expect(reply, {"user": ACCOUNT}, "sign-in reply")
    return session


def selected_organization_streams_until_left(setup):
    with Folders(setup) as folders, fake_service(install_browser_double(folders)) as service:
        session = signed_in_session(folders, service)
        session.evaluate(LISTEN_TO_COLLABORATION_EVENTS)
        expect(invoke_within(session, "shared_select_organization", json.dumps({"org": ORG})),
               None, "selection reply")
        checks = service.find("GET", f"/organizations/{ORG_ON_THE_WIRE}/workspace")
        expect([r["bearer"] for r in checks], [TOKEN], "workspace checks")
        expect(json.loads(remembered_credential())["organization_id"], ORG,
               "remembered organization")

        socket = cdp.wait_for("the event socket and its token",
                              lambda: service.sockets and service.sockets[0].received
                              and service.sockets[0], 15)
        expect(socket.organization, ORG_ON_THE_WIRE, "organization in the socket's path")
        expect(socket.received, [json.dumps({"token": TOKEN}, separators=(",", ":"))],
               "first message of the socket")
        expect("Authorization" in socket.upgrade_headers, False, "authorization on the upgrade")

        socket.push_text(json.dumps({"type": "message.created", "id": 1,
                                     "organizationId": "from-service"}))
        pushed = {"id": 1, "organizationId": ORG, "type": "message.created"}
        cdp.wait_for("the pushed event", lambda: pushed in session.evaluate("heard"), 15)
        expect(session.evaluate("heard"),
               [{"organizationId": ORG, "type": "reconnecting"}, pushed], "events heard")

        expect(invoke(session, "shared_leave_organization"), None, "leave reply")
        if not socket.closed.wait(15):
            raise AssertionError("the event socket stayed open after leaving")
        expect(json.loads(remembered_credential())["organization_id"], None,
               "remembered organization after leaving")
        # A second leave is a full round trip through the main thread, by which time anything the
        # stopped stream had still emitted would have reached the page.
        expect(invoke(session, "shared_leave_organization"), None, "second leave reply")
        expect(session.evaluate("heard"),
               [{"organizationId": ORG, "type": "reconnecting"}, pushed], "events after leaving")
        expect(len(service.sockets), 1, "sockets opened")
        expect(invoke_within(session, "shared_disconnect"), None, "sign-out reply")


GROUPS = {
    "sign_in": [sign_in_restore_and_sign_out],
    "organization": [selected_organization_streams_until_left],
}


if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
