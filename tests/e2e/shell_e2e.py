"""End-to-end test of the Qt WebEngine shell through its test host.

    /usr/bin/python3 shell_e2e.py <shell_host> <dist-folder>

Needs an X display (scripts/with-test-services.sh). Exits non-zero on the first failed check.
"""

import os
import subprocess
import sys
import tempfile

import websocket

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from support import (expect, expect_raw_call_refused, motif_decorations,  # noqa: E402
                     run_checks, start_tray_host, stop_tray_host, tray_icon_centre,
                     visible_windows, with_deadline, x_map_state, x_window_geometry,
                     x_frame_origin)

CHECKS = []


def check(function):
    CHECKS.append(function)
    return function


@check
def invoke_resolves_with_reply(session):
    reply = session.evaluate(
        'window.desktop.invoke("test_echo", {text: "hé", n: 3, list: [true, null]})')
    expect(reply, {"text": "hé", "n": 3, "list": [True, None]}, "echo reply")
    expect(session.evaluate('window.desktop.invoke("test_echo")'), {}, "default arguments")


@check
def invoke_passes_raw_bytes(session):
    reply = session.evaluate(
        'window.desktop.invoke("test_echo", new Uint8Array([0, 1, 254, 255]).subarray(1))')
    expect(reply, {"byteLength": 3, "bytes": [1, 254, 255]}, "bytes reply")


@check
def invoke_rejects_with_error_text(session):
    for command, text in [("test_fail", "the test command failed on purpose"),
                          ("no_such_command", "Command no_such_command not found")]:
        reply = session.evaluate(
            f'window.desktop.invoke("{command}").then(v => ({{resolved: v}}), '
            'e => ({rejected: e, type: typeof e}))')
        expect(reply, {"rejected": text, "type": "string"}, command)


@check
def listen_receives_events_until_unlisten(session):
    reply = session.evaluate(with_deadline("""
    (async () => {
      const seen = [];
      const unlisten = await window.desktop.listen("e2e-first", (e) => seen.push(e));
      await window.desktop.invoke("test_emit", {event: "e2e-first", payload: {n: 7}});
      const first = await within(new Promise(async (resolve) => {
        const stop = await window.desktop.listen("e2e-mark", () => { stop(); resolve(); });
        await window.desktop.emit("e2e-mark", null);
      }), 10000, "mark event");
      await unlisten();
      await window.desktop.invoke("test_emit", {event: "e2e-first", payload: {n: 8}});
      // Events arrive in order: once a later one is here, the unlistened one would be too.
      await within(new Promise(async (resolve) => {
        await window.desktop.listen("e2e-last", () => resolve());
        await window.desktop.emitTo("main", "e2e-last", {});
      }), 10000, "last event");
      return seen;
    })()
    """))
    expect(reply, [{"event": "e2e-first", "payload": {"n": 7}}], "events seen")


@check
def a_burst_of_events_reaches_each_listener_in_order(session):
    # Handed over 64 to a message: each listener still sees each payload as an event of its own,
    # the first listener before the second for every one.
    reply = session.evaluate(with_deadline("""
    (async () => {
      const heard = [];
      let first = null;
      let done;
      const all = new Promise((resolve) => { done = resolve; });
      await window.desktop.listen("e2e-burst", (e) => {
        if (first === null) first = e;
        heard.push("a" + e.payload.n);
      });
      await window.desktop.listen("e2e-burst", (e) => {
        heard.push("b" + e.payload.n);
        if (e.payload.n === 999) done();
      });
      await window.desktop.invoke("test_emit_burst", {event: "e2e-burst", count: 1000, perTurn: 64});
      await within(all, 10000, "the last event of the burst");
      const expected = [];
      for (let n = 0; n < 1000; ++n) expected.push("a" + n, "b" + n);
      return {first, inOrder: JSON.stringify(heard) === JSON.stringify(expected),
              count: heard.length};
    })()
    """))
    expect(reply, {"first": {"event": "e2e-burst", "payload": {"n": 0}}, "inOrder": True,
                   "count": 2000}, "burst heard")


@check
def channel_delivers_bytes_in_order(session):
    sizes = [5, 1048576, 1, 70000, 3]
    reply = session.evaluate(with_deadline("""
    within(new Promise((resolve, reject) => {
      const got = [];
      const channel = new window.desktop.Channel((buffer) => {
        const bytes = new Uint8Array(buffer);
        const index = got.length;
        let intact = true;
        for (let j = 0; j < bytes.length; ++j) {
          if (bytes[j] !== (index * 7 + j) % 251) { intact = false; break; }
        }
        got.push({size: bytes.length, intact, isArrayBuffer: buffer instanceof ArrayBuffer});
        if (bytes.length === 0) resolve(got);
      });
      window.desktop.invoke("test_channel", {channel, sizes: SIZES}).catch(reject);
    }), 20000, "channel end")
    """.replace("SIZES", str(sizes))))
    expected = [{"size": size, "intact": True, "isArrayBuffer": True} for size in sizes]
    expected.append({"size": 0, "intact": True, "isArrayBuffer": True})
    expect(reply, expected, "channel messages")


@check
def channel_of_a_refused_command_listens_again_when_handed_over_again(session):
    # A refused command lets go of its channel's open request; the next command that takes the
    # channel has its messages delivered all the same.
    reply = session.evaluate(with_deadline("""
    within((async () => {
      const got = [];
      let ended;
      const end = new Promise((resolve) => { ended = resolve; });
      const channel = new window.desktop.Channel((buffer) => {
        got.push(buffer.byteLength);
        if (buffer.byteLength === 0) ended();
      });
      const refused = await window.desktop.invoke("no_such_command", {channel})
          .then(() => "answered", () => "refused");
      await window.desktop.invoke("test_channel", {channel, sizes: [3, 4]});
      await end;
      return {refused, got};
    })(), 10000, "channel after a refusal")
    """))
    expect(reply, {"refused": "refused", "got": [3, 4, 0]}, "messages after a refused command")


def read_channel(origin, url):
    """What a client with `origin` gets when it asks for one message at `url`."""
    try:
        socket = websocket.create_connection(url, origin=origin, timeout=10)
    except websocket.WebSocketBadStatusException:
        return "refused"
    except (websocket.WebSocketException, OSError):
        return "closed"
    try:
        socket.send("")
        return len(socket.recv())
    except websocket.WebSocketTimeoutException:
        return "nothing in 10 s"
    except (websocket.WebSocketException, OSError):
        return "closed"
    finally:
        socket.close()


@check
def channel_socket_admits_only_the_application_with_its_window_secret(session):
    # The address, as the page's own script opens it; then messages for a channel that no page
    # reads, which wait for whoever asks with the right origin and secret.
    address = session.evaluate(with_deadline("""
    within(new Promise((resolve) => {
      const Original = window.WebSocket;
      window.WebSocket = function (url, ...rest) {
        window.WebSocket = Original;
        resolve(url.slice(0, url.lastIndexOf("/")));
        return new Original(url, ...rest);
      };
      window.desktop.invoke("test_channel", {channel: new window.desktop.Channel(), sizes: [1]});
    }), 10000, "the channel's socket")
    """))
    unread = 4000000123
    expect(session.evaluate(
        f'window.desktop.invoke("test_channel", {{channel: "__CHANNEL__:{unread}", sizes: [5, 6]}})'),
        2, "messages for a channel no page reads")
    secret = address.rsplit("/", 1)[1]
    wrong = address[:-len(secret)] + "0" * len(secret)
    expect(read_channel("http://127.0.0.1", f"{address}/{unread}"), "refused", "another origin")
    expect(read_channel("app://localhost:8080", f"{address}/{unread}"), "refused",
           "the application's host on another port")
    expect(read_channel("app://localhost", f"{wrong}/{unread}"), "closed", "a wrong secret")
    expect(read_channel("app://localhost", f"{address}/{unread}"), 5,
           "the application's origin with the window's secret")


@check
def page_renders_the_stand_in(session):
    reply = session.evaluate(
        '({title: document.title, heading: document.querySelector("h1").textContent, '
        'mark: document.querySelector("img").naturalWidth})')
    expect(reply, {"title": "Teamloft", "heading": "Teamloft", "mark": 32}, "stand-in page")


@check
def window_is_frameless_at_configured_size(session):
    state = session.evaluate('window.desktop.invoke("test_window")')
    expect({k: state[k] for k in ("label", "decorated", "width", "height")},
           {"label": "main", "decorated": False, "width": 800, "height": 600}, "window state")
    expect(x_window_geometry(state["nativeId"]), (800, 600), "X window size")
    expect(motif_decorations(state["nativeId"]), 0, "Motif decorations hint")


def window_log(session):
    return session.evaluate('window.desktop.invoke("test_window_log")')


@check
def close_request_can_be_prevented_then_closes(session):
    invoke = 'window.desktop.invoke("{}", {})'.format
    window_id = session.evaluate(invoke("test_open_window", '{label: "second"}'))
    cdp.wait_for("the second window on screen", lambda: x_map_state(window_id) == "IsViewable", 10)
    # A new window takes the focus from the main one, and both hear of it.
    cdp.wait_for("the focus change",
                 lambda: {"second:Focused", "main:Unfocused"} <=
                 set(window_log(session)["entries"]),
                 10)

    session.evaluate(invoke("test_keep_open", '{label: "second", keep: true}'))
    session.evaluate(invoke("test_close", '{label: "second"}'))
    log = cdp.wait_for("the close request",
                       lambda: "second:CloseRequested" in window_log(session)["entries"] and
                       window_log(session), 10)
    expect("second" in log["labels"], True, "prevented window still listed")
    expect(x_map_state(window_id), "IsViewable", "prevented window on screen")

    session.evaluate(invoke("test_keep_open", '{label: "second", keep: false}'))
    session.evaluate(invoke("test_close", '{label: "second"}'))
    log = cdp.wait_for("the destroyed event",
                       lambda: "second:Destroyed" in window_log(session)["entries"] and
                       window_log(session), 10)
    second = [entry for entry in log["entries"] if entry.startswith("second:") and
              entry.split(":")[1] in ("CloseRequested", "Destroyed")]
    expect(second, ["second:CloseRequested", "second:CloseRequested", "second:Destroyed"],
           "close events of the second window")
    expect(log["labels"], ["main"], "windows left")
    expect(x_map_state(window_id) in ("IsUnMapped", "Gone"), True, "closed window off screen")
    expect(session.evaluate(invoke("test_close", '{label: "second"}') +
                            '.then(() => "closed again", e => e)'),
           "no window second", "closing a gone window")


@check
def destroy_skips_the_close_request(session):
    invoke = 'window.desktop.invoke("{}", {})'.format
    window_id = session.evaluate(invoke("test_open_window", '{label: "third"}'))
    session.evaluate(invoke("test_keep_open", '{label: "third", keep: true}'))
    session.evaluate(invoke("test_destroy", '{label: "third"}'))
    log = cdp.wait_for("the destroyed event",
                       lambda: "third:Destroyed" in window_log(session)["entries"] and
                       window_log(session), 10)
    expect("third:CloseRequested" in log["entries"], False, "close request on destroy")
    expect(x_map_state(window_id) in ("IsUnMapped", "Gone"), True, "destroyed window off screen")


@check
def other_origins_get_no_bridge(session):
    url = "data:text/html,<title>elsewhere</title><p>elsewhere</p>"
    session.evaluate(
        f'window.desktop.invoke("test_open_window", {{label: "foreign", url: "{url}"}})')
    page = session.open_page("data:")
    try:
        cdp.wait_for("the foreign page", lambda: page.evaluate("document.readyState") == "complete",
                     10)
        expect(page.evaluate("typeof window.desktop"), "undefined", "desktop object elsewhere")
        expect_raw_call_refused(page, "test_echo")
    finally:
        page.close()
    session.evaluate('window.desktop.invoke("test_destroy", {label: "foreign"})')


@check
def windows_move_and_resize_in_physical_pixels(session):
    window_id = session.evaluate(
        'window.desktop.invoke("test_open_window", {label: "geometry", frameless: true})')
    try:
        session.evaluate('window.desktop.invoke("test_geometry", '
                         '{label: "geometry", x: 2100, y: 150, width: 400, height: 300})')
        # Frameless: with a frame, Qt places the frame or the client at the point depending on
        # whether the window manager told it the frame's size yet. The outer edge counts.
        cdp.wait_for("the new geometry",
                     lambda: x_window_geometry(window_id) == (400, 300) and
                     x_frame_origin(window_id) == (2100, 150), 10)
        seen = session.evaluate(
            'window.desktop.invoke("test_window_geometry", {label: "geometry"})')
        expect({k: seen[k] for k in ("x", "y", "width", "height")},
               {"x": 2100, "y": 150, "width": 400, "height": 300}, "geometry the shell reports")
        # The shell lists the X server's monitors: the test screen is split into LEFT and RIGHT.
        monitors = seen["monitors"]
        expect([m["name"] for m in monitors], ["LEFT", "RIGHT"], "monitors")
        expect(seen["primary"], "LEFT", "primary monitor")
        holder = [m["name"] for m in monitors
                  if m["x"] <= 2100 < m["x"] + m["width"] and m["y"] <= 150 < m["y"] + m["height"]]
        expect(holder, ["RIGHT"], "the monitor that holds the window")
        expect([seen["monitor"]], holder, "the window's current monitor")
    finally:
        session.evaluate('window.desktop.invoke("test_destroy", {label: "geometry"})')


@check
def browser_arguments_are_appended(session):
    flags = session.evaluate('window.desktop.invoke("test_flags")').split()
    for flag in ("--disable-gpu", "--use-fake-device-for-media-stream"):
        expect(flag in flags, True, f"{flag} in {flags}")


@check
def media_permissions_follow_the_shell(session):
    reply = session.evaluate(with_deadline("""
    within((async () => {
      const answers = {};
      const asks = [["audio", {audio: true}], ["video", {video: true}],
                    ["both", {audio: true, video: true}]];
      for (const [name, constraints] of asks) {
        try {
          const stream = await navigator.mediaDevices.getUserMedia(constraints);
          stream.getTracks().forEach((track) => track.stop());
          answers[name] = "granted";
        } catch (error) {
          answers[name] = error.name;
        }
      }
      return answers;
    })(), 20000, "media answers")
    """), 30)
    expect(reply, {"audio": "granted", "video": "NotAllowedError", "both": "NotAllowedError"},
           "media permission answers")
    asked = [entry for entry in window_log(session)["entries"] if ":permission:" in entry]
    expect(sorted(set(asked)), ["main:permission:0", "main:permission:1"], "kinds asked")


@check
def tray_reports_clicks_and_menu_choices(session):
    tray_host = start_tray_host()
    try:
        session.evaluate('window.desktop.invoke("test_tray")')
        x, y = cdp.wait_for("the tray icon", lambda: tray_icon_centre("shell_host", "Teamloft"), 10)
        tray_entries = lambda: [e for e in window_log(session)["entries"] if e.startswith("tray:")]
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True,
                       timeout=10)
        # TrayClick values: 1 is LeftRelease (Qt reports a whole left click), 2 RightRelease.
        cdp.wait_for("the left click", lambda: "tray:click:1" in tray_entries(), 10)
        shown = visible_windows("shell_host")
        subprocess.run(["xdotool", "click", "3"], check=True, timeout=10)
        cdp.wait_for("the right click", lambda: "tray:click:2" in tray_entries(), 10)
        # Keys go to the context menu only once it is on screen: wait for its window.
        cdp.wait_for("the tray menu", lambda: len(visible_windows("shell_host") - shown) == 1, 10)
        subprocess.run(["xdotool", "key", "Down", "Down", "Return"], check=True, timeout=10)
        cdp.wait_for("the menu choice", lambda: "tray:menu:second" in tray_entries(), 10)
        expect(tray_entries(), ["tray:click:1", "tray:click:2", "tray:menu:second"], "tray log")
    finally:
        stop_tray_host(tray_host)


@check
def screen_shows_the_page(session):
    with tempfile.TemporaryDirectory() as folder:
        shot = os.path.join(folder, "screen.png")
        subprocess.run(["import", "-window", "root", shot], check=True, timeout=30)
        colours = subprocess.run(["identify", "-format", "%k", shot], capture_output=True,
                                 text=True, timeout=30, check=True).stdout
        if int(colours) < 2:
            raise AssertionError("the screenshot is a single colour: nothing rendered")


def main():
    host, dist = sys.argv[1], sys.argv[2]
    session = cdp.ShellSession([host, dist])
    failures = 0
    try:
        failures += run_checks(CHECKS, session)
        try:
            session.evaluate('window.desktop.invoke("test_exit").then(() => 0, () => 0)', 10)
        except Exception:
            pass  # the host may end before the reply travels back
        try:
            code = session.process.wait(15)
            if code != 0:
                failures += 1
                print(f"FAIL exit: host exited with {code}")
        except Exception as error:
            failures += 1
            print(f"FAIL exit: host did not exit: {error}")
    finally:
        if failures:
            print("--- host log ---\n" + session.host_log())
        session.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
