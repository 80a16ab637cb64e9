"""End-to-end tests of the client executable, driven over the DevTools protocol.

    /usr/bin/python3 client_e2e.py <teamloft> <print_security_policy> <group>

Groups: startup, page, origins, single_instance, tray, windows, overlay, overlay_order,
notice_order. Needs an X display (scripts/with-test-services.sh).
Every scenario runs its own instances in its own home, configuration and runtime folders, so
tests running in parallel never meet each other's single-instance socket or autostart folder.
Exits non-zero when a scenario fails.
"""

import contextlib
import http.server
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from support import (expect, expect_raw_call_refused, motif_decorations,  # noqa: E402
                     net_wm_state, process_windows, run_checks, start_tray_host,
                     stop_tray_host, tray_icon_centre, visible_windows, window_manager_running,
                     with_deadline, x_map_state, x_window_geometry, x_window_origin)

TITLE = "Teamloft"
CLASSNAME = "teamloft"
MAIN_SIZE = (1360, 900)
APP_PAGE = "app://localhost/index.html"
DEEP_LINK_EVENT = "deep-link://new-url"
TEST_TARGET = "QuarryLight/Test/e2e"


class Setup:
    """What every scenario is given: the program and the policy text it must put in pages."""

    def __init__(self, program, policy):
        self.program = os.path.realpath(program)
        self.policy = policy


class Folders:
    """Private folders for the instances of one scenario, and the ways to start them there."""

    def __init__(self, setup):
        self.program = setup.program
        self.root = tempfile.mkdtemp(prefix="teamloft-e2e-")
        home = os.path.join(self.root, "home")
        self.config_home = os.path.join(home, ".config")
        runtime = os.path.join(self.root, "run")
        os.makedirs(self.config_home)
        os.mkdir(runtime, 0o700)
        # A fake capture device answers getUserMedia once the program allows it; without it the
        # answer would be "no device" whatever the program decided.
        flags = os.environ.get("QTWEBENGINE_CHROMIUM_FLAGS", "")
        self.env = {
            "HOME": home, "XDG_CONFIG_HOME": self.config_home, "XDG_RUNTIME_DIR": runtime,
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "QTWEBENGINE_CHROMIUM_FLAGS": f"{flags} --use-fake-device-for-media-stream".strip(),
        }
        self.sessions = []

    def start(self, *args, extra_env=None):
        """An instance whose app page is loaded with window.desktop in it."""
        env = dict(self.env)
        env.update(extra_env or {})
        session = cdp.ShellSession([self.program, *args], env)
        self.sessions.append(session)
        return session

    def run_second(self, *args):
        """A start that should hand over to the running instance: its exit code."""
        env = dict(os.environ)
        env.pop("QTWEBENGINE_REMOTE_DEBUGGING", None)
        env.update(self.env)
        # As long as a first start may take to show its page: on a loaded machine, under the
        # sanitizers, even a start that only hands over takes tens of seconds.
        return subprocess.run([self.program, *args], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=90).returncode

    def close(self):
        for session in self.sessions:
            session.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        if kind is not None:
            for session in self.sessions:
                print(f"--- log of {session.process.args} ---\n{session.host_log()}")
        self.close()


def invoke(session, command, args="{}"):
    """The reply of a command called from the page, or {"rejected": text}."""
    return session.evaluate(
        f'window.desktop.invoke("{command}", {args}).then(v => v, e => ({{rejected: e}}))')


def main_windows(session):
    """The X windows of the instance's `main`, known by their title and size."""
    return [window for window in process_windows(session.process.pid, TITLE)
            if x_window_geometry(window) == MAIN_SIZE]


def shown_main_window(session):
    """The X window of `main` once it is on screen."""
    return cdp.wait_for("main on screen",
                        lambda: next((w for w in main_windows(session)
                                      if x_map_state(w) == "IsViewable"), None), 15)


@contextlib.contextmanager
def foreign_site():
    """A page of another origin on a loopback port: http://127.0.0.1:<port>/."""

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            body = b"<!doctype html><title>elsewhere</title><p>elsewhere</p>"
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


def navigate(session, url):
    """Sends `main` to `url` from its page and waits until that document has loaded."""
    session.evaluate(f"location.href = {json.dumps(url)}; true")
    cdp.wait_for(f"the page at {url}",
                 lambda: session.evaluate("location.href + ' ' + document.readyState", 5) ==
                 f"{url} complete", 15)


MEDIA_REQUEST = with_deadline("""
within((async () => {
  try {
    const stream = await navigator.mediaDevices.getUserMedia({audio: true});
    stream.getTracks().forEach((track) => track.stop());
    return "granted";
  } catch (error) {
    return error.name;
  }
})(), 15000, "media answer")
""")


# --- start-up ---------------------------------------------------------------------------------


def main_opens_frameless_with_the_app_page(setup):
    with Folders(setup) as folders:
        session = folders.start()
        page = session.evaluate(
            '({href: location.href, title: document.title, desktop: typeof window.desktop})')
        expect(page, {"href": APP_PAGE, "title": TITLE, "desktop": "object"}, "main's page")
        # Without a tray host, `main` is the program's one window on screen.
        windows = cdp.wait_for("a window on screen", lambda: [
            w for w in process_windows(session.process.pid, TITLE)
            if x_map_state(w) == "IsViewable"], 15)
        expect([x_window_geometry(w) for w in windows], [MAIN_SIZE], "windows on screen")
        expect(motif_decorations(windows[0]), 0, "Motif decorations hint")
        expect(invoke(session, "plugin:window|is_visible"), True, "main visible")


@contextlib.contextmanager
def tray_host():
    """A tray host on the display for the length of the block."""
    host = start_tray_host()
    try:
        yield
    finally:
        stop_tray_host(host)


def expect_main_hidden_after_a_start_in_tray(folders):
    session = folders.start("--start-in-tray")
    expect(session.evaluate("location.href"), APP_PAGE, "the page loads while hidden")
    expect(invoke(session, "plugin:window|is_visible"), False, "main visible")
    expect(session.evaluate("document.visibilityState"), "hidden", "page visibility")
    expect([x_map_state(w) for w in main_windows(session) if x_map_state(w) == "IsViewable"],
           [], "main windows on screen")


def start_in_tray_keeps_main_hidden(setup):
    with tray_host(), Folders(setup) as folders:
        expect_main_hidden_after_a_start_in_tray(folders)


def start_in_tray_without_a_tray_host_keeps_main_hidden(setup):
    # A second start brings main forward, with a tray host or without one.
    with Folders(setup) as folders:
        expect_main_hidden_after_a_start_in_tray(folders)


def no_window_system_fails_the_start_with_101(setup):
    with Folders(setup) as folders:
        env = dict(os.environ)
        env.update(folders.env)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        env["QT_QPA_PLATFORM"] = "xcb"
        env["QUARRYLIGHT_CREDENTIAL_TARGET"] = "QuarryLight/Test/no-display"
        done = subprocess.run([folders.program], env=env, capture_output=True, text=True,
                              timeout=30)
        expect(done.returncode, 101, "exit code without a display")
        expect("Unable to start Teamloft" in done.stderr, True, "failure text on stderr")


# --- the page of main -------------------------------------------------------------------------


def commands_reject_with_the_shell_error_text(setup):
    with Folders(setup) as folders:
        session = folders.start()
        for command, args, text in [
                ("desktop_startup", '{enabled: "yes"}',
                 'invalid args `enabled` for command `desktop_startup`: invalid type: '
                 'string "yes", expected a boolean'),
                ("nope_nope_nope", "{}", "Command nope_nope_nope not found")]:
            expect(invoke(session, command, args), {"rejected": text}, command)


def desktop_startup_writes_the_autostart_entry(setup):
    with Folders(setup) as folders:
        session = folders.start()
        entry = os.path.join(folders.config_home, "autostart", "Teamloft.desktop")
        expect(invoke(session, "desktop_startup"), {"supported": True, "enabled": False},
               "before")
        expect(invoke(session, "desktop_startup", "{enabled: true}"),
               {"supported": True, "enabled": True}, "enabling")
        with open(entry) as file:
            exec_line = [line for line in file.read().splitlines() if line.startswith("Exec=")]
        expect(len(exec_line), 1, "Exec lines")
        expect(shlex.split(exec_line[0][len("Exec="):]), [setup.program, "--start-in-tray"],
               "Exec words")
        expect(invoke(session, "desktop_startup", "{enabled: false}"),
               {"supported": True, "enabled": False}, "disabling")
        expect(os.path.exists(entry), False, "entry left after disabling")


def main_minimizes_itself(setup):
    # Without a window manager a minimise request changes nothing on screen.
    expect(window_manager_running(), True,
           "a window manager on the display (run under scripts/with-test-services.sh)")
    with Folders(setup) as folders:
        session = folders.start()
        window = shown_main_window(session)
        expect(invoke(session, "plugin:window|is_minimized"), False, "minimised at start")
        expect("_NET_WM_STATE_HIDDEN" in net_wm_state(window), False, "hidden state at start")
        expect(invoke(session, "plugin:window|minimize"), None, "minimize reply")
        cdp.wait_for("main minimised by the window manager",
                     lambda: "_NET_WM_STATE_HIDDEN" in net_wm_state(window), 10)
        expect(invoke(session, "plugin:window|is_minimized"), True, "minimised after the request")


CSP_PROBE = with_deadline("""
within((async () => {
  const meta = document.head.firstElementChild;
  const violations = [];
  document.addEventListener("securitypolicyviolation",
                            (e) => violations.push([e.blockedURI, e.effectiveDirective]));
  const fetched = await fetch("https://not-allowed.example/").then(() => "loaded", (e) => e.name);
  // Only the byte channels' own port is open to the page on the loopback interface.
  new WebSocket("ws://127.0.0.1:9/elsewhere");
  const image = (src) => new Promise((resolve) => {
    const img = new Image();
    img.onload = () => resolve("loaded");
    img.onerror = () => resolve("error");
    img.src = src;
  });
  const allowed = await image("https://images.example/allowed.png");
  await image("http://images.example/refused.png");
  // Reports arrive in order: once the refused image's one is here, any earlier one is too.
  await new Promise((resolve) => {
    const poll = () => violations.some((v) => v[0].startsWith("http://images.example/"))
                       ? resolve() : setTimeout(poll, 20);
    poll();
  });
  return {element: [meta.tagName, meta.httpEquiv], policy: meta.content, fetched, allowed,
          violations};
})(), 20000, "policy answers")
""")


def content_security_policy_is_in_force(setup):
    with Folders(setup) as folders:
        session = folders.start()
        reply = session.evaluate(CSP_PROBE, 30)
        expect(reply["element"], ["META", "Content-Security-Policy"], "first element of the head")
        # The configured policy, and the byte channels' server at its exact port.
        channels = re.findall(r" ws://127\.0\.0\.1:\d+(?=;)", reply["policy"])
        expect(len(channels), 1, f"byte channels' origin in {reply['policy']}")
        expect(reply["policy"], setup.policy.replace("; object-src", channels[0] + "; object-src"),
               "policy text")
        expect(reply["fetched"], "TypeError", "fetch of a refused origin")
        expect(reply["allowed"], "error", "allowed image (offline: a network error)")
        expect(reply["violations"],
               [["https://not-allowed.example/", "connect-src"],
                ["ws://127.0.0.1:9/elsewhere", "connect-src"],
                ["http://images.example/refused.png", "img-src"]], "violations")


def media_is_allowed_for_the_app_page_only(setup):
    with Folders(setup) as folders, foreign_site() as elsewhere:
        session = folders.start()
        expect(session.evaluate(MEDIA_REQUEST, 20), "granted", "microphone in the app page")
        navigate(session, elsewhere)
        expect(session.evaluate(MEDIA_REQUEST, 20), "NotAllowedError",
               "microphone in another origin")


def other_origins_in_main_reach_no_command(setup):
    with Folders(setup) as folders, foreign_site() as elsewhere:
        session = folders.start()
        navigate(session, elsewhere)
        expect(session.evaluate("typeof window.desktop"), "undefined", "desktop object")
        expect_raw_call_refused(session.page, "plugin:window|minimize")


# --- single instance --------------------------------------------------------------------------

# Records, in order, the deep links the page hears and the times it becomes visible.
RECORD_LINKS_AND_VISIBILITY = f"""
(async () => {{
  window.heard = [];
  document.addEventListener("visibilitychange", () => heard.push(document.visibilityState));
  await window.desktop.listen("{DEEP_LINK_EVENT}", (e) => heard.push(e.payload));
  return true;
}})()
"""


def second_start_hands_over_its_link(setup):
    link, quiet_link = "teamloft://join/e2e?room=1", "teamloft://join/quiet"
    with tray_host(), Folders(setup) as folders:
        session = folders.start("--start-in-tray")
        session.evaluate(RECORD_LINKS_AND_VISIBILITY)
        # A link with another argument is not a deep link, and the flag keeps main hidden.
        expect(folders.run_second(quiet_link, "--start-in-tray"), 0, "exit code of the start")
        expect(invoke(session, "plugin:window|is_visible"), False, "main after the quiet start")
        expect(folders.run_second(link), 0, "exit code of the start with a link")
        cdp.wait_for("the link and the show", lambda: len(session.evaluate("heard")) >= 2, 15)
        # Events arrive in order: had the quiet start emitted, it would be heard first; the link
        # is announced before main is shown.
        expect(session.evaluate("heard"), [[link], "visible"], "heard, in order")
        expect(invoke(session, "plugin:window|is_visible"), True, "main after the link")
        shown_main_window(session)
        expect(session.process.poll(), None, "first instance still running")


def test_instance_runs_beside_a_normal_one(setup):
    with tray_host(), Folders(setup) as folders:
        normal = folders.start("--start-in-tray")
        tester = folders.start(extra_env={"QUARRYLIGHT_CREDENTIAL_TARGET": TEST_TARGET})
        shown_main_window(tester)
        expect(invoke(tester, "plugin:window|is_visible"), True, "the test instance's main")
        expect(invoke(normal, "plugin:window|is_visible"), False, "the normal instance's main")
        expect([normal.process.poll(), tester.process.poll()], [None, None], "both running")


# --- tray -------------------------------------------------------------------------------------


def tray_quit_ends_the_process_with_0(setup):
    with tray_host(), Folders(setup) as folders:
        session = folders.start()
        shown_main_window(session)
        x, y = cdp.wait_for("the tray icon", lambda: tray_icon_centre(CLASSNAME, TITLE), 15)
        shown = visible_windows(CLASSNAME)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True,
                       timeout=10)
        # Keys reach the menu only once it is on screen: wait for its window.
        cdp.wait_for("the tray menu", lambda: len(visible_windows(CLASSNAME) - shown) == 1,
                     10)
        # The third item is "Quit Teamloft".
        subprocess.run(["xdotool", "key", "Down", "Down", "Down", "Return"], check=True,
                       timeout=10)
        expect(session.process.wait(20), 0, "exit code after Quit")


# --- call and meeting windows -----------------------------------------------------------------

ORG = "67e55044-10b1-426f-9247-bb680e5fe0c8"
MEETING_ID = "67E55044-10B1-426F-9247-BB680E5FE0C9"
CALL_ID = "urn:uuid:67e55044-10b1-426f-9247-bb680e5fe0ca"
TARGET = "67e5504410b1426f9247bb680e5fe0cb"


def conversation_window(session, title, size):
    """The X window titled `title` once it is on screen, checked to be `size` and frameless."""
    window = cdp.wait_for(f"the window {title!r} on screen", lambda: next(
        (w for w in process_windows(session.process.pid, title) if x_map_state(w) == "IsViewable"),
        None), 15)
    expect(x_window_geometry(window), size, f"size of {title!r}")
    expect(motif_decorations(window), 0, f"Motif decorations hint of {title!r}")
    return window


def main_opens_meeting_and_call_windows(setup):
    with Folders(setup) as folders:
        session = folders.start()
        meeting = {"org": ORG, "channel": "org:room_1-a", "video": False, "id": MEETING_ID,
                   "theme": "dark"}
        expect(invoke(session, "open_meeting_window", json.dumps(meeting)), None, "meeting reply")
        call = {"org": ORG, "id": CALL_ID, "target": TARGET, "theme": "light", "focus": True}
        expect(invoke(session, "open_call_window", json.dumps(call)), None, "call reply")

        meeting_page = session.open_page(f"{APP_PAGE}?meeting=")
        call_page = session.open_page(f"{APP_PAGE}?directCall=")
        try:
            expect(meeting_page.url,
                   f"{APP_PAGE}?meeting=org:room_1-a&org={ORG}&theme=dark&video=0", "meeting page")
            expect(call_page.url, f"{APP_PAGE}?directCall=1&org={ORG}&theme=light&target={TARGET}",
                   "call page")
            conversation_window(session, "Meeting \u00b7 Teamloft", (900, 700))
            conversation_window(session, "Call \u00b7 Teamloft", (800, 600))
            # Only the workspace opens calls: the call window's own page is refused.
            cdp.wait_for("window.desktop in the call page", lambda: call_page.evaluate(
                "document.readyState === 'complete' && typeof window.desktop === 'object'", 5), 15)
            again = dict(call, id="67e55044-10b1-426f-9247-bb680e5fe0cc")
            expect(call_page.evaluate(
                f'window.desktop.invoke("open_call_window", {json.dumps(again)})'
                '.then(v => v, e => ({rejected: e}))'),
                {"rejected": "Only the workspace can open a direct call."}, "call from a call")
            # The same id again: the shell refuses the label, the first window stays.
            reply = invoke(session, "open_call_window", json.dumps(call))
            expect(reply["rejected"].startswith("Unable to open call window: "), True,
                   f"second call window ({reply})")
        finally:
            meeting_page.close()
            call_page.close()


# --- mention notice ---------------------------------------------------------------------------

NOTICE_TITLE = "Teamloft \u2014 You were mentioned"
NOTICE = {"org": ORG, "organizationName": "Acme & Co", "user": TARGET, "channel": "org:general",
          "message": "{67E55044-10B1-426F-9247-BB680E5FE0CD}", "author": "Ann <b>",
          "channelName": "General", "theme": "dark"}
# The notice as the native side writes it: its fields in declared order, no spaces.
NOTICE_TEXT = json.dumps(NOTICE, separators=(",", ":"), ensure_ascii=False)


def window_manager_or_fail():
    if not window_manager_running():
        raise AssertionError("needs a window manager on the display: run the test under "
                             "scripts/with-test-services.sh, which starts openbox")


def active_window():
    return subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True,
                          text=True, timeout=10).stdout


def main_shows_a_mention_notice_and_opens_it(setup):
    window_manager_or_fail()
    with Folders(setup) as folders:
        session = folders.start()
        shown_main_window(session)
        session.evaluate("""(async () => {
          window.opened = [];
          await window.desktop.listen("teamloft-open-mention",
                                      (e) => opened.push(JSON.stringify(e.payload)));
          return true;
        })()""")
        reply = invoke(session, "show_mention_notice", json.dumps({"notice": NOTICE}))
        expect(sorted(reply), ["notificationShown", "soundStarted"], f"show reply ({reply})")
        expect(reply["notificationShown"], True, "notificationShown")

        notice = cdp.wait_for("the notice on screen", lambda: next(
            (w for w in process_windows(session.process.pid, NOTICE_TITLE)
             if x_map_state(w) == "IsViewable"), None), 15)
        expect(x_window_geometry(notice), (380, 176), "notice size")
        expect(motif_decorations(notice), 0, "notice decorations")
        states = net_wm_state(notice)
        expect({"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR"} <= states, True,
               f"above and out of the taskbar ({states})")
        expect(f"{notice:#x}" in active_window(), False, "the notice took the focus")

        page = session.open_page(f"{APP_PAGE}?mentionNotice=1")
        try:
            cdp.wait_for("window.desktop in the notice", lambda: page.evaluate(
                "document.readyState === 'complete' && typeof window.desktop === 'object'", 5), 15)
            read = page.evaluate('window.desktop.invoke("get_mention_notice")'
                                 '.then(v => JSON.stringify(v), e => ({rejected: e}))')
            expect(read, NOTICE_TEXT, "the notice as the notice window reads it")
            finish = {"message": NOTICE["message"], "open": True}
            expect(page.evaluate(f'window.desktop.invoke("finish_mention_notice", '
                                 f'{json.dumps(finish)}).then(v => v, e => ({{rejected: e}}))'),
                   None, "finish reply")
            expect(cdp.wait_for("the opened mention", lambda: session.evaluate("opened"), 10),
                   [NOTICE_TEXT], "teamloft-open-mention in main")
            cdp.wait_for("the notice hidden", lambda: x_map_state(notice) != "IsViewable", 10)
        finally:
            page.close()

# A show of the notice and a clear sent one after the other, without waiting for the show's
# answer: both answers.
SHOW_THEN_CLEAR = with_deadline(f"""within(Promise.all([
  window.desktop.invoke("show_mention_notice", {{notice: {json.dumps(NOTICE)}}})
    .then(v => v, e => ({{rejected: e}})),
  window.desktop.invoke("clear_mention_notice").then(v => v, e => ({{rejected: e}})),
]), 10000, "the show's and the clear's answers")""")
NOTICE_ROUNDS = 20


def show_then_clear_back_to_back_leaves_no_notice(setup):
    with Folders(setup) as folders:
        session = folders.start()
        shown_main_window(session)
        notice_page = None
        try:
            unexpected, left_shown, left_offered = [], [], []
            for round_number in range(NOTICE_ROUNDS):
                show, clear = session.evaluate(SHOW_THEN_CLEAR)
                if not (isinstance(show, dict) and show.get("notificationShown") is True
                        and clear is None):
                    unexpected.append((round_number, show, clear))
                # Both have answered, so both have run: the clear, sent last, has the last word.
                visible = invoke(session, "plugin:window|is_visible", '{label: "mention-notice"}')
                if visible is not False:
                    left_shown.append((round_number, visible))
                if notice_page is None:
                    notice_page = session.open_page(f"{APP_PAGE}?mentionNotice=1")
                    cdp.wait_for("window.desktop in the notice", lambda: notice_page.evaluate(
                        "document.readyState === 'complete' && "
                        "typeof window.desktop === 'object'", 5), 15)
                offered = notice_page.evaluate('window.desktop.invoke("get_mention_notice")'
                                               '.then(v => v, e => ({rejected: e}))')
                if offered is not None:
                    left_offered.append((round_number, offered))
                # Whatever the round left, the next one starts with no notice.
                expect(invoke(session, "clear_mention_notice"), None, "the round's own clear")
            print(f"     {len(left_shown)} of {NOTICE_ROUNDS} rounds left the notice on screen, "
                  f"{len(left_offered)} left it offered; {len(unexpected)} had other answers",
                  flush=True)
            expect(left_shown, [], "rounds whose clear left the notice window shown")
            expect(left_offered, [], "rounds whose clear left the notice offered")
            expect(unexpected, [], "rounds whose show or clear answered otherwise")
        finally:
            if notice_page is not None:
                notice_page.close()


# --- shared-marks overlay ---------------------------------------------------------------------

OVERLAY_TITLE = "Teamloft shared marks"
OVERLAY_PAGE = "app://localhost/index.html?annotations=1"
SHARE_ID = "7c9e6679-7425-40de-944b-e07fc1f90ae7"
OVERLAY_CALL_ID = "0f8fad5b-d9cb-469f-a165-70867728950e"
MARKS = [{"id": "m1", "author": "ann", "tool": "pen", "color": "#46bc83",
          "points": [[0, 0], [0.5, 1]]}]
# The marks events that the overlay's page has heard, once there is one.
HEARD_MARKS = with_deadline("""within(new Promise((resolve) => {
  const poll = () => heard.length ? resolve(heard) : setTimeout(poll, 20);
  poll();
}), 10000, "marks event")""")
# The overlay's page, as the real one does: hear the marks, then read them (which shows it).
OVERLAY_PAGE_START = """
(async () => {
  window.heard = [];
  await window.desktop.listen("teamloft-desktop-marks", (e) => heard.push(e.payload));
  return await window.desktop.invoke("get_annotation_overlay");
})()
"""


@contextlib.contextmanager
def event_window(x, y):
    """An X window at (x, y) whose button presses are gathered in `.heard`, line by line."""
    printer = subprocess.Popen(["stdbuf", "-oL", "xev", "-geometry", f"300x200+{x}+{y}",
                                "-event", "button", "-name", "below-the-overlay"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    printer.heard = []
    reader = threading.Thread(target=lambda: printer.heard.extend(iter(printer.stdout.readline,
                                                                       "")), daemon=True)
    reader.start()
    try:
        yield printer
    finally:
        printer.terminate()
        printer.wait(10)
        reader.join(10)


def stacking_order():
    """Every X window, each under the top-level window (a window manager's frame, if any) that
    holds it, as the index of that top-level window from the bottom of the stack."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          timeout=10, check=True).stdout
    order, top_level = {}, -1
    for line in tree.splitlines():
        match = re.match(r"^( +)(0x[0-9a-f]+) ", line)
        if not match:
            continue
        # The root's children are indented by five spaces and listed top first.
        if len(match.group(1)) == 5:
            top_level += 1
        order[int(match.group(2), 16)] = top_level
    return {window: top_level - index for window, index in order.items()}


@contextlib.contextmanager
def compositing_manager():
    """A stand-in compositing manager for the length of the block: it owns the selection that
    says one runs (it composites nothing)."""
    owner = subprocess.Popen([os.environ["TEAMLOFT_FAKE_COMPOSITOR"]], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True)
    try:
        expect(owner.stdout.readline().strip(), "owned", "the compositing manager's selection")
        yield
    finally:
        owner.stdin.close()
        owner.wait(10)


@contextlib.contextmanager
def red_window_at(x, y):
    """A plain red X window at (x, y) for the length of the block; answers its X window id."""
    shown = subprocess.Popen(
        ["xmessage", "-title", "red-below-the-overlay", "-geometry", f"240x160+{x}+{y}",
         "-buttons", "", "-xrm", "*background: red", "-xrm", "*foreground: red",
         "-xrm", "*borderColor: red", " "], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        yield cdp.wait_for("the red window", lambda: next(iter(subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^red-below-the-overlay$"],
            capture_output=True, text=True, timeout=10).stdout.split()), None), 15)
    finally:
        shown.terminate()
        shown.wait(10)


def screen_pixel(x, y):
    """The colour of the display at (x, y), as the X server shows it (a screenshot of the root),
    in hexadecimal RGB."""
    text = subprocess.run(["import", "-window", "root", "-crop", f"1x1+{x}+{y}", "-depth", "8",
                           "txt:-"], capture_output=True, text=True, timeout=30,
                          check=True).stdout
    return re.search(r"#([0-9A-F]{6})", text).group(1)


def open_overlay_from_a_call(session, display):
    """Opens a call window and, from it, the overlay on `display` with its page started as the
    real one starts; answers the call page, a caller of its commands and the overlay's page."""
    call = {"org": ORG, "id": OVERLAY_CALL_ID, "target": TARGET, "theme": "light",
            "focus": True}
    expect(invoke(session, "open_call_window", json.dumps(call)), None, "call reply")
    call_page = session.open_page(f"{APP_PAGE}?directCall=")
    cdp.wait_for("window.desktop in the call page", lambda: call_page.evaluate(
        "document.readyState === 'complete' && typeof window.desktop === 'object'", 5), 15)

    def from_call(command, args="{}"):
        return call_page.evaluate(
            f'window.desktop.invoke("{command}", {args}).then(v => v, e => ({{rejected: e}}))')

    expect(from_call("show_annotation_overlay", f'{{shareId: "{SHARE_ID}", display: {display}}}'),
           None, "show")
    overlay = session.open_page(OVERLAY_PAGE)
    cdp.wait_for("the overlay's desktop object", lambda: overlay.evaluate(
        "document.readyState === 'complete' && typeof window.desktop === 'object'", 5), 15)
    expect(overlay.evaluate(OVERLAY_PAGE_START), [], "marks read by the overlay")
    return call_page, from_call, overlay


def viewable_overlays(session):
    return [w for w in process_windows(session.process.pid, OVERLAY_TITLE)
            if x_map_state(w) == "IsViewable"]


def overlay_never_covers_a_desktop_without_a_compositor(setup):
    # The test display runs no compositing manager: a transparent window would be drawn opaque.
    with Folders(setup) as folders, red_window_at(2200, 300) as red:
        x, y = x_window_origin(red)
        centre = (x + 120, y + 80)
        expect(screen_pixel(*centre), "FF0000", "the red window on screen")
        session = folders.start(extra_env={"QUARRYLIGHT_CREDENTIAL_TARGET": TEST_TARGET})
        call_page, from_call, overlay = open_overlay_from_a_call(session, 1)

        # The marks are stored, answered and sent, but the overlay stays off the screen.
        expect(from_call("update_annotation_overlay",
                      f'{{shareId: "{SHARE_ID}", marks: {json.dumps(MARKS)}}}'), None, "update")
        expect(overlay.evaluate(HEARD_MARKS), [MARKS], "marks heard by the overlay")
        expect(overlay.evaluate('window.desktop.invoke("get_annotation_overlay")'), MARKS,
               "marks answered to the overlay")
        # The overlay's page is started and answered after the show: the program decided on
        # the window's mapping before those answers, on the same main thread, and the X server
        # has its requests by now.
        expect(viewable_overlays(session), [], "overlay windows on screen")
        expect(screen_pixel(*centre), "FF0000", "the red window below the overlay's display")

        # A compositing manager comes: the overlay goes on screen (this stand-in draws nothing,
        # so the overlay's pixels cover the window); when it goes, the overlay leaves again.
        with compositing_manager():
            window = cdp.wait_for("the overlay on screen",
                                  lambda: next(iter(viewable_overlays(session)), None), 15)
            cdp.wait_for("the overlay over display 2",
                         lambda: x_window_origin(window) == (1920, 0), 10)
            cdp.wait_for("the overlay drawn over the red window",
                         lambda: screen_pixel(*centre) != "FF0000", 10)
        cdp.wait_for("the overlay off the screen", lambda: not viewable_overlays(session), 10)
        cdp.wait_for("the red window seen again", lambda: screen_pixel(*centre) == "FF0000", 10)

        expect(from_call("hide_annotation_overlay", f'{{shareId: "{SHARE_ID}"}}'), None, "hide")
        call_page.close()


def overlay_covers_the_second_display_and_lets_clicks_through(setup):
    # A window on the second display first, so that the overlay opens over it; a compositing
    # manager, without which the overlay stays off the screen.
    with Folders(setup) as folders, event_window(2200, 300) as below, compositing_manager():
        below_window = cdp.wait_for("the window below", lambda: next(
            iter(subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                 "below-the-overlay"], capture_output=True, text=True,
                                timeout=10).stdout.split()), None), 10)
        session = folders.start(extra_env={"QUARRYLIGHT_CREDENTIAL_TARGET": TEST_TARGET})
        call_page, from_call, overlay = open_overlay_from_a_call(session, 1)
        expect(from_call("annotation_displays"),
               [{"height": 1080, "index": 0, "name": "Display 1", "width": 1920},
                {"height": 1080, "index": 1, "name": "Display 2", "width": 1920}], "displays")

        window = cdp.wait_for("the overlay on screen",
                              lambda: next(iter(viewable_overlays(session)), None), 15)
        cdp.wait_for("the overlay over display 2",
                     lambda: x_window_origin(window) == (1920, 0), 10)
        expect(x_window_geometry(window), (1920, 1080), "overlay size")
        states = net_wm_state(window)
        expect({"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_ABOVE"} <= states, True,
               f"overlay states {sorted(states)}")

        stack = stacking_order()
        expect(stack[window] > stack[int(below_window)], True,
               "overlay stacked above the other window")
        subprocess.run(["xdotool", "mousemove", "2300", "400", "click", "1"], check=True,
                       timeout=10)
        cdp.wait_for("the click below the overlay",
                     lambda: any("ButtonPress" in line for line in below.heard), 10)

        expect(from_call("update_annotation_overlay",
                      f'{{shareId: "{SHARE_ID}", marks: {json.dumps(MARKS)}}}'), None, "update")
        expect(overlay.evaluate(HEARD_MARKS), [MARKS], "marks heard by the overlay")

        expect(from_call("hide_annotation_overlay", f'{{shareId: "{SHARE_ID}"}}'), None,
               "hide")
        cdp.wait_for("the overlay destroyed", lambda: x_map_state(window) == "Gone", 10)
        cdp.wait_for("the overlay's page gone",
                     lambda: session.find_target(OVERLAY_PAGE) is None, 10)
        call_page.close()


OTHER_SHARE_ID = "9b2f3c1e-5d7a-4e8b-a1c2-3d4e5f607182"
OTHER_CALL_ID = "1e4b9c2d-8f3a-4b6c-9d7e-2a5f8c1b3e60"
ORDER_ROUNDS = 20


def call_page_for(session, call_id, theme):
    """Opens a call window from `main` and answers a caller of its page's commands; the theme
    tells the pages of two calls apart, as their addresses hold no id."""
    call = {"org": ORG, "id": call_id, "target": TARGET, "theme": theme, "focus": False}
    expect(invoke(session, "open_call_window", json.dumps(call)), None, f"call {theme} reply")
    page = session.open_page(f"{APP_PAGE}?directCall=1&org={ORG}&theme={theme}&")
    cdp.wait_for(f"window.desktop in the {theme} call page", lambda: page.evaluate(
        "document.readyState === 'complete' && typeof window.desktop === 'object'", 5), 15)

    def from_call(command, args="{}"):
        return page.evaluate(
            f'window.desktop.invoke("{command}", {args}).then(v => v, e => ({{rejected: e}}))')
    return page, from_call


# A show and a hide of one share sent one after the other, without waiting for the show's
# answer: both answers.
SHOW_THEN_HIDE = with_deadline(f"""within(Promise.all([
  window.desktop.invoke("show_annotation_overlay", {{shareId: "{SHARE_ID}", display: 0}})
    .then(v => v, e => ({{rejected: e}})),
  window.desktop.invoke("hide_annotation_overlay", {{shareId: "{SHARE_ID}"}})
    .then(v => v, e => ({{rejected: e}})),
]), 10000, "the show's and the hide's answers")""")


def show_then_hide_back_to_back_leaves_the_overlay_free(setup):
    with Folders(setup) as folders:
        session = folders.start()
        first_page, first = call_page_for(session, OVERLAY_CALL_ID, "light")
        second_page, second = call_page_for(session, OTHER_CALL_ID, "dark")
        try:
            unexpected, taken = [], []
            for round_number in range(ORDER_ROUNDS):
                answers = first_page.evaluate(SHOW_THEN_HIDE)
                if answers != [None, None]:
                    unexpected.append((round_number, answers))
                # The hide freed the overlay: another call's show takes it.
                other = second("show_annotation_overlay",
                               f'{{shareId: "{OTHER_SHARE_ID}", display: 0}}')
                if other is not None:
                    taken.append((round_number, other))
                # Whatever the round left, the next one starts with the overlay free.
                expect(second("hide_annotation_overlay", f'{{shareId: "{OTHER_SHARE_ID}"}}'),
                       None, "the other call's hide")
                expect(first("hide_annotation_overlay", f'{{shareId: "{SHARE_ID}"}}'), None,
                       "the first call's hide")
            print(f"     {len(taken)} of {ORDER_ROUNDS} rounds left the overlay taken; "
                  f"{len(unexpected)} had another answer than null", flush=True)
            expect(taken, [], "rounds whose hide left the overlay taken for another call")
            expect(unexpected, [], "rounds whose show or hide did not answer null")
        finally:
            first_page.close()
            second_page.close()


GROUPS = {
    "startup": [main_opens_frameless_with_the_app_page,
                start_in_tray_without_a_tray_host_keeps_main_hidden,
                no_window_system_fails_the_start_with_101],
    "page": [commands_reject_with_the_shell_error_text, desktop_startup_writes_the_autostart_entry,
             main_minimizes_itself],
    "origins": [content_security_policy_is_in_force, media_is_allowed_for_the_app_page_only,
                other_origins_in_main_reach_no_command],
    "single_instance": [second_start_hands_over_its_link, test_instance_runs_beside_a_normal_one],
    "tray": [start_in_tray_keeps_main_hidden, tray_quit_ends_the_process_with_0],
    "windows": [main_opens_meeting_and_call_windows, main_shows_a_mention_notice_and_opens_it],
    "overlay": [overlay_covers_the_second_display_and_lets_clicks_through,
                overlay_never_covers_a_desktop_without_a_compositor],
    "overlay_order": [show_then_hide_back_to_back_leaves_the_overlay_free],
    "notice_order": [show_then_clear_back_to_back_leaves_no_notice],
}


def run_group(groups):
    """Runs the group that the command line names: <program> <policy printer> <group>."""
    program, policy_printer, group = sys.argv[1:4]
    policy = subprocess.run([policy_printer], capture_output=True, text=True, check=True,
                            timeout=10).stdout
    failures = run_checks(groups[group], Setup(program, policy))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
