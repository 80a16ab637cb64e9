"""End-to-end tests of the client's end: quitting while every kind of background work runs (a
window share with computer audio, the organization's event stream, the release announcements,
presence and a service request waiting for its answer) ends the process with 0, whether the quit
comes from the tray menu or from a termination signal.

    /usr/bin/python3 quit_e2e.py <teamloft> <print_security_policy> <group>

Also on a desktop whose peers misbehave: a quit while presence reads the session's lock from a
system bus that never answers, or while desktop alerts wait for a notification server that never
answers, ends with 0 and in a short time; a start beside such a bus never waits for it; a
termination signal in the first moments of the start ends it with 0.

Groups: tray, signal, stalled_tray, stalled_signal, silent_peers, early_signal, stalled_start.
Needs an X display with a window manager, the keyring and PulseAudio
(scripts/with-test-services.sh).
"""

import contextlib
import json
import os
import signal
import subprocess
import sys
import threading
import time
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import capture_e2e  # noqa: E402
import cdp  # noqa: E402
import collaboration_e2e  # noqa: E402
from client_e2e import (CLASSNAME, TITLE, Folders, invoke, run_group,  # noqa: E402
                        shown_main_window, tray_host)
from desktop_e2e import activate, other_application  # noqa: E402
from desktop_bus import DesktopBus  # noqa: E402
from silent_peers import StalledBus  # noqa: E402
from support import QUIT_BOUND_S, expect, tray_icon_centre, visible_windows  # noqa: E402

# The route whose answer the service holds back once told to.
HELD_PATH = "/me"
COMPUTER_AUDIO_RATE = 48000


class HoldingService(collaboration_e2e.FakeService):
    """The fake collaboration service; once `holding` is set, the answer of GET /me never comes
    while the program runs."""

    def __init__(self, opened_file):
        super().__init__(opened_file)
        self.holding = threading.Event()
        self.release = threading.Event()

    def handle(self, handler):
        if handler.path != HELD_PATH or not self.holding.is_set():
            return super().handle(handler)
        with self.lock:
            self.requests.append({"method": handler.command, "path": handler.path,
                                  "bearer": None, "body": ""})
        self.release.wait(60)
        try:
            handler.send_response(200)
            handler.send_header("Content-Length", "2")
            handler.end_headers()
            handler.wfile.write(b"{}")
        except OSError:  # the program has ended meanwhile, as it should
            pass


@contextlib.contextmanager
def holding_service(opened_file):
    with collaboration_e2e.fake_service(opened_file, HoldingService) as service:
        try:
            yield service
        finally:
            # Before the server closes, which waits for its handlers.
            service.release.set()


def start_everything(folders, service, shared_title):
    """A signed-in instance with every kind of background work running; answers the session."""
    session = collaboration_e2e.signed_in_session(folders, service)
    pid = session.process.pid

    expect(collaboration_e2e.invoke_within(session, "shared_select_organization",
                                           json.dumps({"org": collaboration_e2e.ORG})),
           None, "selection reply")
    cdp.wait_for("the event socket", lambda: service.sockets, 15)
    expect(invoke(session, "subscribe_update_events"), None, "subscription reply")
    service.holding.set()
    session.evaluate(f"window.held = window.desktop.invoke('shared_request', "
                     f"{{method: 'GET', path: '{HELD_PATH}'}}); true")
    cdp.wait_for("the held request at the service", lambda: service.find("GET", HELD_PATH), 15)

    page = capture_e2e.open_call_page(session)
    share = {"session": CAPTURE_SESSION, "title": shared_title, "picker": str(uuid.uuid4())}
    started = page.evaluate(f"({SHARE_AS_A_CALL_PAGE_DOES})({json.dumps(share)})", 30)
    expect(started, {"capture": None, "audio": COMPUTER_AUDIO_RATE}, "capture and audio starts")
    # Frames and sound go on, each acknowledged as it arrives: the capture and audio threads
    # keep handing them to the main thread while the program quits.
    counts = lambda: page.evaluate("[framesSeen, chunksSeen]", 5)
    first = counts()
    cdp.wait_for("more frames and chunks",
                 lambda: all(now > then for now, then in zip(counts(), first)), 10)
    expect(capture_e2e.capture_threads(pid), 1, "capture threads while sharing")
    page.close()
    return session


CAPTURE_SESSION = str(uuid.uuid4())

# Starts the share of the window titled `title` and its computer audio as a call page does:
# every frame and every chunk is acknowledged as soon as it arrives. Answers both replies.
SHARE_AS_A_CALL_PAGE_DOES = """
(async ({session, title, picker}) => {
  const desktop = window.desktop;
  window.framesSeen = 0;
  window.chunksSeen = 0;
  const frames = new desktop.Channel(() => {
    framesSeen += 1;
    desktop.invoke("screen_capture_ack", {session, frame: true}).catch(() => {});
  });
  const sound = new desktop.Channel(() => {
    chunksSeen += 1;
    desktop.invoke("screen_audio_ack", {session}).catch(() => {});
  });
  const sources = await desktop.invoke("screen_capture_sources", {picker});
  const source = sources.find((s) => s.kind === "window" && s.name === title);
  if (!source) return {missing: sources.map((s) => s.name)};
  const answer = (call) => call.then((v) => v, (e) => ({rejected: e}));
  const capture = await answer(
      desktop.invoke("screen_capture_start", {picker, source: source.id, session, frames}));
  const audio = await answer(desktop.invoke("screen_audio_start", {session, frames: sound}));
  return {capture, audio};
})
"""


def quit_from_the_tray(session):
    """Chooses "Quit Teamloft" in the tray menu; answers the monotonic time of the choice."""
    x, y = cdp.wait_for("the tray icon", lambda: tray_icon_centre(CLASSNAME, TITLE), 15)
    shown = visible_windows(CLASSNAME)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True,
                   timeout=10)
    cdp.wait_for("the tray menu", lambda: len(visible_windows(CLASSNAME) - shown) == 1, 10)
    # The third item is "Quit Teamloft".
    subprocess.run(["xdotool", "key", "Down", "Down", "Down"], check=True, timeout=10)
    pressed = time.monotonic()
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
    return pressed


def quit_with_signal(session, number=signal.SIGTERM):
    """Sends `number` and answers the process's exit code and how long it took to end (s)."""
    sent = time.monotonic()
    session.process.send_signal(number)
    code = session.process.wait(20)
    return code, time.monotonic() - sent


def the_tray_quit_during_a_share_with_everything_running_ends_with_0(setup):
    title = f"quit-e2e-{uuid.uuid4().hex[:8]}"
    with tray_host(), Folders(setup) as folders, \
            holding_service(collaboration_e2e.install_browser_double(folders)) as service, \
            capture_e2e.red_window(title):
        session = start_everything(folders, service, title)
        shown_main_window(session)
        quit_from_the_tray(session)
        try:
            code = session.process.wait(20)
        except subprocess.TimeoutExpired:
            raise AssertionError("the process did not end within 20 s of Quit Teamloft")
        expect(code, 0, "exit code after Quit")


def a_termination_signal_quits_like_the_tray(setup):
    title = f"quit-e2e-{uuid.uuid4().hex[:8]}"
    for number in (signal.SIGTERM, signal.SIGINT):
        with Folders(setup) as folders, \
                holding_service(collaboration_e2e.install_browser_double(folders)) as service, \
                capture_e2e.red_window(title):
            session = start_everything(folders, service, title)
            code, took = quit_with_signal(session, number)
            expect(code, 0, f"exit code after {number.name}")
            print(f"{number.name} with everything running: ended after {took * 1000:.0f} ms")
    with Folders(setup) as folders:
        code, took = quit_with_signal(folders.start())
        expect(code, 0, "exit code after SIGTERM when idle")
        print(f"SIGTERM when idle: ended after {took * 1000:.0f} ms")


# --- peers that never answer ---------------------------------------------------------------

# What asks the stalled bus, counted from the first call (the setup of presence, as main's page
# loads): the session watch connects, and after each attempt's 2 s tries again 1, 2, 4 and 8 s
# later (at 0, 3, 7, 13 and 23 s); the heartbeat reads the lock 15 s after its start, a read
# that lasts 2 s. Where a version read the lock first on the main thread, everything but that
# read comes 2 s later. Either way, of the calls from 12.5 s on, the second is the heartbeat's.
HEARTBEAT_READ_FROM_S = 12.5


def start_beside_a_stalled_bus(folders, bus, env=None):
    """An instance whose system bus never answers; answers it and when its page had loaded."""
    session = folders.start(extra_env={"DBUS_SYSTEM_BUS_ADDRESS": bus.address, **(env or {})})
    return session, time.monotonic()


def wait_for_the_heartbeats_read(bus, began):
    """Returns once the heartbeat is reading the lock from the stalled bus, its request written
    and its answer awaited; `began` is a moment before the start."""
    first = cdp.wait_for("a call to the stalled bus", lambda: bus.connections_since(began), 30)[0]
    read = cdp.wait_for("the heartbeat's lock read at the stalled bus",
                        lambda: bus.connections_since(first + HEARTBEAT_READ_FROM_S)[1:2], 40)[0]
    cdp.wait_for("the heartbeat's request written to the stalled bus",
                 lambda: read in bus.spoken_since(read), 10)


def expect_a_bounded_quit(session, quit, what):
    """Quits through `quit` (answers the moment of the quit) and checks the process ends with 0
    within QUIT_BOUND_S; answers how long it took."""
    began = quit()
    try:
        code = session.process.wait(20)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"{what}: the process did not end within 20 s")
    took = time.monotonic() - began
    expect(code, 0, f"{what}: exit code")
    if took > QUIT_BOUND_S:
        raise AssertionError(f"{what}: the quit took {took:.1f} s")
    print(f"{what}: ended after {took * 1000:.0f} ms")
    return took


def send_sigterm(session):
    began = time.monotonic()
    session.process.send_signal(signal.SIGTERM)
    return began


def a_sigterm_while_the_lock_is_read_from_a_stalled_bus_ends_with_0(setup):
    with Folders(setup) as folders, StalledBus() as bus:
        began = time.monotonic()
        session, _ = start_beside_a_stalled_bus(folders, bus)
        wait_for_the_heartbeats_read(bus, began)
        expect_a_bounded_quit(session, lambda: send_sigterm(session),
                              "SIGTERM during the lock read")


def the_tray_quit_while_the_lock_is_read_from_a_stalled_bus_ends_with_0(setup):
    with tray_host(), Folders(setup) as folders, StalledBus() as bus:
        began = time.monotonic()
        session, _ = start_beside_a_stalled_bus(folders, bus)
        shown_main_window(session)
        cdp.wait_for("the tray icon", lambda: tray_icon_centre(CLASSNAME, TITLE), 15)
        wait_for_the_heartbeats_read(bus, began)
        expect_a_bounded_quit(session, lambda: quit_from_the_tray(session),
                              "Quit Teamloft during the lock read")


def a_quit_behind_unanswered_alerts_and_a_stalled_bus_ends_with_0(setup):
    with Folders(setup) as folders, StalledBus() as bus, \
            DesktopBus(answer_notifications=False) as desktop, \
            other_application() as other:
        began = time.monotonic()
        session, _ = start_beside_a_stalled_bus(
            folders, bus, {"DBUS_SESSION_BUS_ADDRESS": desktop.address})
        shown_main_window(session)
        activate(other)
        cdp.wait_for("main unfocused as the program sees it",
                     lambda: invoke(session, "plugin:window|is_focused") is False, 10)
        for _ in range(40):
            expect(invoke(session, "desktop_attention", json.dumps({"kind": "message"})), None,
                   "desktop_attention message")
        cdp.wait_for("an alert at the silent notification server", desktop.notification_calls,
                     10)
        # The heartbeat's read comes while the alerts still wait for their answers.
        wait_for_the_heartbeats_read(bus, began)
        expect_a_bounded_quit(session, lambda: send_sigterm(session),
                              "SIGTERM behind 40 unanswered alerts")


def started_process(folders):
    """The client started without a DevTools connection."""
    env = dict(os.environ)
    env.pop("QTWEBENGINE_REMOTE_DEBUGGING", None)
    env.update(folders.env)
    return subprocess.Popen([folders.program], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def threads(pid):
    """The number of threads of process `pid` (0 once it has ended)."""
    try:
        return len(os.listdir(f"/proc/{pid}/task"))
    except OSError:
        return 0


def a_termination_signal_early_in_the_start_ends_it_with_0(setup):
    # The moments: as soon as main has made its first thread (the one that builds the context),
    # then a little and a while later, before and while the windows come.
    for delay in (0.0, 0.15, 0.4, 0.8):
        with Folders(setup) as folders:
            process = started_process(folders)
            try:
                cdp.wait_for("the first thread of main",
                             lambda: threads(process.pid) > 1 or process.poll() is not None, 20,
                             interval_s=0.001)
                time.sleep(delay)
                process.send_signal(signal.SIGTERM)
                code = process.wait(20)
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait(10)
            expect(code, 0, f"exit code after SIGTERM {delay * 1000:.0f} ms into the start")


def main_loads_beside_a_stalled_bus_without_waiting_for_it(setup):
    with Folders(setup) as folders, StalledBus() as bus:
        began = time.monotonic()
        session, loaded = start_beside_a_stalled_bus(folders, bus)
        # Presence asks the bus twice as it starts: the lock read and the session watch. A start
        # that waited for the read (2 s, the bus being silent) would only then have gone on to
        # the watch; one that asks nothing of the bus itself makes both calls at once.
        first, second = cdp.wait_for("two calls to the stalled bus",
                                     lambda: bus.connections_since(began)[:2]
                                     if len(bus.connections_since(began)) >= 2 else None, 10)
        print(f"main loaded {(loaded - first) * 1000:.0f} ms after the first call to the stalled "
              f"bus; the second came {(second - first) * 1000:.0f} ms after the first")
        if second - first >= 1.0:
            raise AssertionError(f"the start waited {second - first:.1f} s for the stalled bus")
        # Until the lock is known it reads false.
        status = invoke(session, "session_presence")
        expect(status.get("locked"), False, "locked while the lock is unknown")


GROUPS = {
    "tray": [the_tray_quit_during_a_share_with_everything_running_ends_with_0],
    "signal": [a_termination_signal_quits_like_the_tray],
    "stalled_tray": [the_tray_quit_while_the_lock_is_read_from_a_stalled_bus_ends_with_0],
    "stalled_signal": [a_sigterm_while_the_lock_is_read_from_a_stalled_bus_ends_with_0],
    "silent_peers": [a_quit_behind_unanswered_alerts_and_a_stalled_bus_ends_with_0],
    "early_signal": [a_termination_signal_early_in_the_start_ends_it_with_0],
    "stalled_start": [main_loads_beside_a_stalled_bus_without_waiting_for_it],
}


if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
