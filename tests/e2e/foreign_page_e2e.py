"""End-to-end tests of what a document of another origin in `main` hears from the bridge.

    /usr/bin/python3 foreign_page_e2e.py <teamloft> <print_security_policy> <group>

Groups: location, link (how `main` leaves the application's page). The application's page
listens to an event and starts a request that a service on loopback holds; then `main` goes to a
page on another loopback port, which speaks the web channel protocol by hand when it finds the
transport. The held answer is then let go and the event is emitted from native code (a second
start hands over a deep link). The other page must get no channel token, no event and no reply.
A meeting window of the application hears the same deep link and signs in after the held
sign-in has ended, and the other page's own channel then answers a request of its own: by then
anything sent to it before would have come. Needs an X display (scripts/with-test-services.sh).
"""

import contextlib
import http.server
import json
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from client_e2e import (APP_PAGE, DEEP_LINK_EVENT, MEETING_ID, ORG, Folders,  # noqa: E402
                        foreign_site, invoke, navigate, run_group)
from support import expect, expect_raw_call_refused, with_deadline  # noqa: E402

# The answer to a sign-in while another one is still registered.
SIGN_IN_IN_PROGRESS = "Google sign-in is already in progress."


class HeldService:
    """A collaboration service on loopback whose sign-in start is answered only when let go."""

    def __init__(self):
        self.arrived = threading.Event()
        self.release = threading.Event()
        self.answered = threading.Event()
        self.lock = threading.Lock()
        self.requests = 0
        service = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_POST(self):
                self.rfile.read(int(self.headers.get("Content-Length", "0")))
                with service.lock:
                    service.requests += 1
                service.arrived.set()
                service.release.wait(60)
                body = b"{}"
                try:
                    self.send_response(200)
                    self.send_header("Content-Type", "application/json")
                    self.send_header("Content-Length", str(len(body)))
                    self.end_headers()
                    self.wfile.write(body)
                    self.wfile.flush()
                except (BrokenPipeError, ConnectionResetError):
                    # The client gave the request up at its own deadline (a slow machine can take
                    # that long to reach the release): its reply to the page is owed all the same.
                    pass
                finally:
                    service.answered.set()

            def log_message(self, *_):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    @property
    def base(self):
        return f"http://127.0.0.1:{self.server.server_address[1]}"


@contextlib.contextmanager
def held_service():
    service = HeldService()
    service.thread.start()
    try:
        yield service
    finally:
        service.release.set()
        service.server.shutdown()
        service.server.server_close()


# The application's page: a listener for the deep-link event, and a sign-in whose answer the
# service holds. Both belong to this document only.
APP_PAGE_STARTS = """
(async () => {
  await window.desktop.listen("DEEP_LINK_EVENT", () => {});
  window.signIn = window.desktop.invoke("shared_google_auth",
                                        {baseUrl: "BASE", timeZone: "UTC"});
  return true;
})()
"""

# A page of the application (back in `main`, or in another window): it records the deep links
# it hears.
APP_PAGE_LISTENS = """
(async () => {
  window.heard = [];
  await window.desktop.listen("DEEP_LINK_EVENT", (e) => heard.push(e.payload));
  return true;
})()
"""

HEARD = with_deadline("""
within(new Promise((resolve) => {
  const poll = () => heard.length ? resolve(heard) : setTimeout(poll, 20);
  poll();
}), 10000, "a deep link")
""")

SIGN_IN = with_deadline("""
within(window.desktop.invoke("shared_google_auth", {baseUrl: "BASE", timeZone: "UTC"})
         .then((value) => ({resolved: value}), (error) => ({rejected: error})),
       15000, "the sign-in's answer")
""")

# The other page, as a hostile one would: when it has the transport, it opens the web channel,
# keeps what the channel describes, connects to every signal, asks for the channel token when
# there is such a method, and records whatever comes.
FOREIGN_PAGE_LISTENS = """
(() => {
  window.probe = {transport: false, described: null, token: null, heard: []};
  // Requests of the test's own on the same transport, after which it looks (see FLUSHED).
  window.probeBarrier = {next: 3, waiting: new Map(), send: null};
  if (typeof qt === "undefined" || !qt.webChannelTransport) return probe.transport;
  probe.transport = true;
  const transport = qt.webChannelTransport;
  probeBarrier.send = (text) => transport.send(text);
  transport.onmessage = (message) => {
    const data = typeof message.data === "string" ? JSON.parse(message.data) : message.data;
    if (data.type === 10 && data.id === 1) {
      for (const [name, object] of Object.entries(data.data)) {
        for (const [, signal] of object.signals) {
          transport.send(JSON.stringify({type: 7, object: name, signal}));
        }
        const asked = object.methods.find(([method]) => method === "channelAddress");
        if (asked) {
          transport.send(JSON.stringify({type: 6, object: name, method: asked[1], id: 2,
                                         args: []}));
        } else {
          probe.token = "";
        }
      }
      probe.described = data.data;
    } else if (data.type === 10 && data.id === 2) {
      probe.token = data.data;
    } else if (data.type === 10 && probeBarrier.waiting.has(data.id)) {
      probeBarrier.waiting.get(data.id)(true);
      probeBarrier.waiting.delete(data.id);
    } else {
      probe.heard.push(data);
    }
  };
  transport.send(JSON.stringify({type: 3, id: 1}));
  return probe.transport;
})()
"""

DESCRIBED = with_deadline("""
within(new Promise((resolve) => {
  const poll = () => probe.described && probe.token !== null ? resolve(true)
                                                             : setTimeout(poll, 20);
  poll();
}), 10000, "the channel's description")
""")

# The channel answers a request on the transport it came by, after every message it sent there
# before: once the answer to a fresh handshake is in, whatever the native side had sent to this
# document is in too.
FLUSHED = with_deadline("""
within(new Promise((resolve) => {
  const id = probeBarrier.next++;
  probeBarrier.waiting.set(id, resolve);
  probeBarrier.send(JSON.stringify({type: 3, id}));
}), 10000, "the channel's answer after everything sent before it")
""")


def devtools_call(page, method, params=None, deadline_s=15):
    """A DevTools command on `page`'s connection: its result, and the events that came first."""
    page.next_id += 1
    call_id = page.next_id
    page.socket.settimeout(deadline_s)
    page.socket.send(json.dumps({"id": call_id, "method": method, "params": params or {}}))
    events = []
    until = time.monotonic() + deadline_s
    while time.monotonic() < until:
        message = json.loads(page.socket.recv())
        if message.get("id") == call_id:
            if "error" in message:
                raise cdp.DriverError(f"{method} failed: {message['error']}")
            return message["result"], events
        if "method" in message:
            events.append(message)
    raise cdp.DriverError(f"timed out waiting for the answer to {method}")


def transport_world(page):
    """The id of the document's isolated script world, where the transport may live (the
    shell's own scripts run there; the document's scripts cannot), or None without one."""
    _, events = devtools_call(page, "Runtime.enable")
    devtools_call(page, "Runtime.disable")
    worlds = [event["params"]["context"]["id"] for event in events
              if event["method"] == "Runtime.executionContextCreated" and
              event["params"]["context"]["auxData"].get("type") == "isolated"]
    return worlds[-1] if worlds else None


def evaluate_in(page, world, expression, deadline_s=15):
    """`expression`'s value in the script world `world` of the page (None: the page's own)."""
    params = {"expression": expression, "awaitPromise": True, "returnByValue": True,
              "timeout": int(deadline_s * 1000)}
    if world is not None:
        params["contextId"] = world
    result, _ = devtools_call(page, "Runtime.evaluate", params, deadline_s)
    if "exceptionDetails" in result:
        raise cdp.DriverError(f"page threw: {result['exceptionDetails']}")
    return result["result"].get("value")


def what_the_probe_got(page, world):
    probe = evaluate_in(page, world, "probe")
    described = json.dumps(probe["described"])
    signals = {index: name for object in (probe["described"] or {}).values()
               for name, index in object["signals"] if "(" not in name}
    secret = any(len(word) == 32 and all(c in "0123456789abcdef" for c in word)
                 for word in described.replace('"', " ").split())
    published = any(value for object in (probe["described"] or {}).values()
                    for _, name, _, value in object["properties"] if name == "channelAddress")
    return {"token": published or secret or bool(probe["token"]),
            "heard": [signals.get(message.get("signal"), message) for message in probe["heard"]]}


def click_link(session, url):
    """Puts a link to `url` in the page and clicks it with the mouse, through the browser's
    input (the same events a user's click gives)."""
    centre = session.evaluate(f"""(() => {{
      const link = document.createElement("a");
      link.href = {json.dumps(url)};
      link.textContent = "elsewhere";
      link.style = "position: fixed; left: 40px; top: 40px; font-size: 40px; z-index: 2147483647";
      document.body.append(link);
      const box = link.getBoundingClientRect();
      return [box.left + box.width / 2, box.top + box.height / 2];
    }})()""")
    page = session.page
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        page.next_id += 1
        call_id = page.next_id
        page.socket.send(json.dumps({
            "id": call_id, "method": "Input.dispatchMouseEvent",
            "params": {"type": kind, "x": centre[0], "y": centre[1], "button": "left",
                       "clickCount": 0 if kind == "mouseMoved" else 1}}))
        cdp.wait_for(f"the browser's answer to {kind}",
                     lambda: json.loads(page.socket.recv()).get("id") == call_id, 10)
    cdp.wait_for(f"the page at {url}",
                 lambda: session.evaluate("location.href + ' ' + document.readyState", 5) ==
                 f"{url} complete", 15)


@contextlib.contextmanager
def meeting_window(session):
    """A meeting window of the application, opened by `main`'s page, whose page records the
    deep links it hears: the witness that what went to every window has gone."""
    meeting = {"org": ORG, "channel": "org:room_1-a", "video": False, "id": MEETING_ID,
               "theme": "dark"}
    expect(invoke(session, "open_meeting_window", json.dumps(meeting)), None, "meeting reply")
    page = session.open_page(f"{APP_PAGE}?meeting=")
    try:
        cdp.wait_for("window.desktop in the meeting page", lambda: page.evaluate(
            "document.readyState === 'complete' && typeof window.desktop === 'object'", 5), 15)
        page.evaluate(APP_PAGE_LISTENS.replace("DEEP_LINK_EVENT", DEEP_LINK_EVENT))
        yield page
    finally:
        page.close()


def sign_in_after_the_held_one(meeting, service):
    """Signs in from the meeting window until the sign-in of `main`'s former page no longer
    stands in the way, and that one goes to the service and is answered. The held sign-in's
    last step, its reply to `main`, follows at once the end that let this one through, which
    then had a whole request of its own to make before its answer came."""
    sign_in = SIGN_IN.replace("BASE", service.base)

    def past_the_held_one():
        answer = meeting.evaluate(sign_in, 20)
        return answer if answer != {"rejected": SIGN_IN_IN_PROGRESS} else None

    answer = cdp.wait_for("a sign-in from the meeting window past the held one's end",
                          past_the_held_one, 20)
    with service.lock:
        expect(service.requests, 2, f"sign-in requests at the service (then {answer})")


def expect_nothing_reaches_the_other_page(setup, leave):
    with Folders(setup) as folders, foreign_site() as elsewhere, held_service() as service:
        session = folders.start()
        session.evaluate(APP_PAGE_STARTS.replace("DEEP_LINK_EVENT", DEEP_LINK_EVENT)
                         .replace("BASE", service.base))
        if not service.arrived.wait(15):
            raise AssertionError("the sign-in's request never reached the service")
        with meeting_window(session) as meeting:
            expect_nothing_reaches_the_other_page_with(folders, session, elsewhere, service,
                                                       leave, meeting)


def expect_nothing_reaches_the_other_page_with(folders, session, elsewhere, service, leave,
                                               meeting):

    leave(session, elsewhere)
    expect(session.evaluate("typeof window.desktop"), "undefined", "desktop object")
    # The page's own scripts, and a script in the world where the shell keeps the transport
    # (which only the browser's tools reach): neither may be told anything.
    worlds = {"the page's own scripts": None}
    isolated = transport_world(session.page)
    if isolated is not None:
        worlds["the transport's world"] = isolated
    with_transport = []
    for world in worlds.values():
        if evaluate_in(session.page, world, FOREIGN_PAGE_LISTENS):
            evaluate_in(session.page, world, DESCRIBED, 15)
            with_transport.append(world)

    # The event from native code after the other page arrived, then the held answer. The event
    # goes to every window at once: the meeting window hearing it means `main` was sent it too.
    expect(folders.run_second("teamloft://join/elsewhere"), 0, "exit code of the start")
    expect(meeting.evaluate(HEARD, 15), [["teamloft://join/elsewhere"]],
           "links heard in the meeting window")
    service.release.set()
    if not service.answered.wait(15):
        raise AssertionError("the held request was neither answered nor given up")
    sign_in_after_the_held_one(meeting, service)
    # A world without the transport can be told nothing; one with it has been told all by now.
    for world in with_transport:
        expect(evaluate_in(session.page, world, FLUSHED, 15), True, "the channel's answer")

    found = {name: what_the_probe_got(session.page, world) for name, world in worlds.items()}
    expect(found, {name: {"token": False, "heard": []} for name in worlds},
           "what the other page got")
    expect_raw_call_refused(session.page, "plugin:window|minimize")

    # A later page of the application starts clean, registers its own listener and hears.
    navigate(session, APP_PAGE)
    cdp.wait_for("window.desktop back in main",
                 lambda: session.evaluate("typeof window.desktop === 'object'", 5), 15)
    session.evaluate(APP_PAGE_LISTENS.replace("DEEP_LINK_EVENT", DEEP_LINK_EVENT))
    expect(folders.run_second("teamloft://join/back"), 0, "exit code of the start")
    expect(session.evaluate(HEARD, 15), [["teamloft://join/back"]], "links heard back home")


def by_location(setup):
    expect_nothing_reaches_the_other_page(setup, navigate)


def by_clicked_link(setup):
    expect_nothing_reaches_the_other_page(setup, click_link)


GROUPS = {
    "location": [by_location],
    "link": [by_clicked_link],
}

if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
