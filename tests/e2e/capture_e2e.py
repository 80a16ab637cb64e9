"""End-to-end test of screen sharing from a call window of the client, driven over the DevTools
protocol: the call page lists the sources, starts a capture with a byte channel for its frames,
reads and acknowledges them, and the window's destruction ends the capture.

    /usr/bin/python3 capture_e2e.py <teamloft> <print_security_policy> <group>

Groups: frames, sources, hidden, monitor, background, no_shm. Needs an X display with a window manager
(scripts/with-test-services.sh); no_shm starts an X server of its own.
"""

import contextlib
import json
import os
import re
import subprocess
import sys
import time
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from client_e2e import (APP_PAGE, OVERLAY_PAGE, OVERLAY_PAGE_START, OVERLAY_TITLE,  # noqa: E402
                        SHARE_ID, TITLE, Folders, compositing_manager, invoke, run_group,
                        shown_main_window)
from support import (expect, process_windows, with_deadline, x_map_state,  # noqa: E402
                     x_window_geometry, x_window_origin)

ORG = "67e55044-10b1-426f-9247-bb680e5fe0c8"
CALL_ID = "3b241101-e2bb-4255-8caf-4136c566a962"
TARGET = "67e5504410b1426f9247bb680e5fe0cb"
CALL_TITLE = "Call \u00b7 Teamloft"
REOPEN_PICKER = "Reopen the screen picker to choose a source."
# What the X11 capture calls its thread: one such thread runs per capture.
CAPTURE_THREAD = "frame-capture"
SOURCE_SIZE = (240, 160)


def capture_threads(pid):
    """How many capture threads the process `pid` runs now."""
    count = 0
    tasks = f"/proc/{pid}/task"
    for task in os.listdir(tasks):
        try:
            with open(f"{tasks}/{task}/comm") as file:
                count += file.read().strip() == CAPTURE_THREAD
        except FileNotFoundError:  # the thread ended meanwhile
            pass
    return count


def capture_thread_blocks(pid):
    """How many times the capture threads of process `pid` have blocked so far (their voluntary
    context switches): each round of a capture's frame loop blocks at least once, in its wait for
    the next round."""
    blocks = 0
    tasks = f"/proc/{pid}/task"
    for task in os.listdir(tasks):
        try:
            with open(f"{tasks}/{task}/comm") as file:
                if file.read().strip() != CAPTURE_THREAD:
                    continue
            with open(f"{tasks}/{task}/status") as file:
                for line in file:
                    if line.startswith("voluntary_ctxt_switches:"):
                        blocks += int(line.split()[1])
        except FileNotFoundError:  # the thread ended meanwhile
            pass
    return blocks


# The most times a capture thread blocks in one round of its frame loop: its wait for the next
# round, and the X server's replies about the window and the pointer.
BLOCKS_A_ROUND = 4


def capture_went_round(pid, rounds, what):
    """Waits until the capture of process `pid` has gone round its frame loop at least `rounds`
    times from now, each time offering a frame to the program: the positive sign that a frame the
    program would wrongly send has had its chances. Each round after a frame lasts 10 ms or more,
    the first 100 ms, the frames' pacing."""
    start = capture_thread_blocks(pid)
    cdp.wait_for(f"{rounds} rounds of the capture's frame loop {what}",
                 lambda: capture_thread_blocks(pid) - start >= rounds * BLOCKS_A_ROUND, 30)


def plain_window(title, geometry, *resources):
    """A message box with every colour red and no text or button, placed by `geometry`."""
    return subprocess.Popen(
        ["xmessage", "-title", title, "-geometry", geometry, "-buttons", "",
         "-xrm", "*background: red", "-xrm", "*foreground: red", "-xrm", "*borderColor: red",
         *[arg for resource in resources for arg in ("-xrm", resource)], " "],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


@contextlib.contextmanager
def red_window(title):
    """A plain red X window titled `title`, on screen for the length of the block; answers its
    X window id."""
    width, height = SOURCE_SIZE
    geometry = f"{width}x{height}+1500+800"
    shown = [plain_window(title, geometry)]
    began = time.monotonic()

    def viewable():
        # A message box that could not start (its server still settling) is started again, and
        # says how it ended should the wait run out.
        if (code := shown[-1].poll()) is not None:
            shown.append(plain_window(title, geometry))
            raise cdp.DriverError(f"xmessage ended with {code}; started again")
        # The toolkit does not name its process on the window: the title alone finds it.
        # (xdotool's --onlyvisible misses it on some servers: the map state is read here.)
        found = subprocess.run(["xdotool", "search", "--name", f"^{re.escape(title)}$"],
                               capture_output=True, text=True, timeout=10).stdout.split()
        states = {window: x_map_state(window) for window in found}
        # openbox drops a map request that comes while it is still starting (on a display of
        # the test's own, started just before), and the window then stays unmapped: after a
        # second, the request is made again.
        if time.monotonic() - began > 1:
            for window in (w for w, state in states.items() if state == "IsUnMapped"):
                subprocess.run(["xdotool", "windowmap", window], capture_output=True, timeout=10)
        return next((w for w, state in states.items() if state == "IsViewable"), None)

    try:
        yield cdp.wait_for(f"the window {title!r} on screen", viewable, 15)
    finally:
        for process in shown:
            process.terminate()
            process.wait(10)


def open_call_page(session):
    """Opens the call window from main and answers a connection to its page, once the page has
    window.desktop."""
    call = {"org": ORG, "id": CALL_ID, "target": TARGET, "theme": "light", "focus": False}
    expect(invoke(session, "open_call_window", json.dumps(call)), None, "call reply")
    page = session.open_page(f"{APP_PAGE}?directCall=")
    cdp.wait_for("window.desktop in the call page", lambda: page.evaluate(
        "document.readyState === 'complete' && typeof window.desktop === 'object'", 5), 15)
    return page


def call_command(page, command, args):
    return page.evaluate(f'window.desktop.invoke("{command}", {json.dumps(args)})'
                         '.then(v => v, e => ({rejected: e}))')


# Lists the sources under `picker` and starts the capture of the window titled `title` with a
# channel whose messages the page gathers in `received`; answers the start's reply.
START_CAPTURE = """
(async ({picker, session, title}) => {
  window.received = [];
  window.frameChannel = new window.desktop.Channel((buffer) => received.push(buffer));
  const sources = await window.desktop.invoke("screen_capture_sources", {picker});
  const source = sources.find((s) => s.kind === "window" && s.name === title);
  if (!source) return {missing: sources.map((s) => s.name)};
  const started = await window.desktop.invoke(
      "screen_capture_start", {picker, source: source.id, session, frames: frameChannel})
    .then((v) => ({reply: v}), (e) => ({rejected: e}));
  return {source: source.id, ...started};
})
"""

# What the page makes of frame `index`: its first and last two bytes, its length, and the image
# it decodes to (size and the colour of its centre).
READ_FRAME = with_deadline("""
within((async (index) => {
  const bytes = new Uint8Array(received[index]);
  const image = await createImageBitmap(new Blob([bytes], {type: "image/jpeg"}));
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  const centre = context.getImageData(image.width >> 1, image.height >> 1, 1, 1).data;
  const n = bytes.length;
  return {head: [bytes[0], bytes[1]], tail: [bytes[n - 2], bytes[n - 1]], length: n,
          size: [image.width, image.height], centre: [centre[0], centre[1], centre[2]]};
})(INDEX), 10000, "decoded frame")
""")


def start_capture(page, picker, session, title):
    args = json.dumps({"picker": picker, "session": session, "title": title})
    return page.evaluate(f"({START_CAPTURE})({args})", 20)


def frames_received(page):
    return page.evaluate("received.length", 5)


def read_frame(page, index):
    return page.evaluate(READ_FRAME.replace("INDEX", str(index)), 15)


def expect_red_jpeg(frame, size, what):
    expect(frame["head"], [0xFF, 0xD8], f"{what}: start of image")
    expect(frame["tail"], [0xFF, 0xD9], f"{what}: end of image")
    expect(frame["length"] > 100, True, f"{what}: length {frame['length']}")
    expect(tuple(frame["size"]), size, f"{what}: decoded size")
    red, green, blue = frame["centre"]
    expect(red >= 230 and green <= 30 and blue <= 30, True, f"{what}: centre colour "
           f"{frame['centre']}, the window being red")


def a_call_window_shares_a_window_frame_by_frame(setup):
    title = f"capture-e2e-{uuid.uuid4().hex[:8]}"
    picker, capture = str(uuid.uuid4()), str(uuid.uuid4())
    with Folders(setup) as folders, red_window(title) as shared:
        size = x_window_geometry(shared)
        expect(size, SOURCE_SIZE, "size of the shared window")
        session = folders.start()
        pid = session.process.pid
        page = open_call_page(session)
        call_window = cdp.wait_for("the call window on screen", lambda: next(
            (w for w in process_windows(pid, CALL_TITLE) if x_map_state(w) == "IsViewable"),
            None), 15)
        started = start_capture(page, picker, capture, title)
        expect(started.get("reply", started), None, "start reply")
        source = started["source"]

        # The first frame comes at once, and shows the window as it is on screen.
        cdp.wait_for("the first frame", lambda: frames_received(page) >= 1, 10)
        expect_red_jpeg(read_frame(page, 0), size, "first frame")
        expect(capture_threads(pid), 1, "capture threads while sharing")

        # Unacknowledged, no other frame follows, however many the 100 ms pacing would let
        # through meanwhile; an acknowledgement without a frame keeps the session alive only.
        # The capture offers a frame each round of its loop: after a few rounds, a frame sent
        # wrongly would have gone, and it reaches the page before the answer to a command sent
        # after it, both coming through the program's main thread.
        capture_went_round(pid, 5, "after the first frame")
        expect(call_command(page, "screen_capture_ack", {"session": capture, "frame": False}),
               None, "acknowledgement without a frame")
        expect(frames_received(page), 1, "frames before any acknowledgement of a frame")
        capture_went_round(pid, 5, "after the acknowledgement without a frame")
        expect(call_command(page, "screen_capture_ack", {"session": capture, "frame": False}),
               None, "a second acknowledgement without a frame")
        expect(frames_received(page), 1, "frames after acknowledgements without a frame")
        expect(call_command(page, "screen_capture_ack", {"session": capture, "frame": True}),
               None, "acknowledgement of the frame")
        cdp.wait_for("the second frame", lambda: frames_received(page) >= 2, 10)
        expect_red_jpeg(read_frame(page, 1), size, "second frame")

        # The call window destroys itself (its reply cannot come back, and the evaluation's own
        # reply races the page's end): the capture ends with it.
        page.evaluate_ending_page('window.desktop.invoke("plugin:window|destroy"); true')
        page.close()
        cdp.wait_for("the call window gone", lambda: x_map_state(call_window) == "Gone", 10)
        cdp.wait_for("the capture stopped", lambda: capture_threads(pid) == 0, 10)

        # The window's listing went with it: a new call window under the same label cannot
        # start from it, and starts once it has listed the sources itself.
        cdp.wait_for("the call page gone",
                     lambda: session.find_target(f"{APP_PAGE}?directCall=") is None, 10)
        page = open_call_page(session)
        try:
            stale = json.dumps({"picker": picker, "source": source, "session": capture})
            refused = page.evaluate(
                f"window.desktop.invoke('screen_capture_start', Object.assign({stale}, "
                "{frames: new window.desktop.Channel()})).then(v => v, e => ({rejected: e}))")
            expect(refused, {"rejected": REOPEN_PICKER},
                   "start from the destroyed window's listing")
            expect(capture_threads(pid), 0, "capture threads after the refused start")
            again = start_capture(page, str(uuid.uuid4()), capture, title)
            expect(again.get("reply", again), None, "start after a new listing")
            cdp.wait_for("a frame of the new capture", lambda: frames_received(page) >= 1, 10)
            expect(capture_threads(pid), 1, "capture threads of the new capture")
        finally:
            page.close()


def a_call_window_and_main_are_offered_as_sources(setup):
    with Folders(setup) as folders:
        session = folders.start()
        shown_main_window(session)
        page = open_call_page(session)
        cdp.wait_for("the call window on screen", lambda: any(
            x_map_state(w) == "IsViewable"
            for w in process_windows(session.process.pid, CALL_TITLE)), 15)
        sources = call_command(page, "screen_capture_sources", {"picker": str(uuid.uuid4())})
        names = [source["name"] for source in sources if source["kind"] == "window"]
        for title in (TITLE, CALL_TITLE):
            expect(title in names, True, f"{title!r} among the window sources {names}")
        page.close()


def every_message_a_frame(page):
    return page.evaluate("received.every((b) => b.byteLength > 0)", 5)


def a_minimised_window_keeps_its_share(setup):
    title = f"capture-e2e-{uuid.uuid4().hex[:8]}"
    capture = str(uuid.uuid4())
    with Folders(setup) as folders, red_window(title) as shared:
        session = folders.start()
        page = open_call_page(session)
        started = start_capture(page, str(uuid.uuid4()), capture, title)
        expect(started.get("reply", started), None, "start reply")
        cdp.wait_for("the first frame", lambda: frames_received(page) >= 1, 10)

        subprocess.run(["xdotool", "windowminimize", shared], check=True, timeout=10)
        cdp.wait_for("the window minimised", lambda: x_map_state(shared) != "IsViewable", 10)
        # The page is ready for the next frame; a window out of sight gives none, and its share
        # does not end.
        expect(call_command(page, "screen_capture_ack", {"session": capture, "frame": True}),
               None, "acknowledgement while minimised")
        # A window out of sight is looked at every 100 ms: after a few looks, a frame of it
        # would have gone, ahead of the answer to a later command.
        capture_went_round(session.process.pid, 4, "while the window is minimised")
        expect(call_command(page, "screen_capture_ack", {"session": capture, "frame": False}),
               None, "acknowledgement without a frame while minimised")
        expect(frames_received(page), 1, "frames while minimised")
        expect(every_message_a_frame(page), True, "no end message while minimised")

        subprocess.run(["xdotool", "windowactivate", "--sync", shared], check=True, timeout=10)
        cdp.wait_for("a frame after the restore", lambda: frames_received(page) >= 2, 10)
        expect(every_message_a_frame(page), True, "no end message after the restore")
        expect_red_jpeg(read_frame(page, 1), SOURCE_SIZE, "frame after the restore")
        page.close()


# The colours of frame `index` at the listed points, and the brightest pixel of a square around
# a point: [[x, y], ...], [x, y, reach].
READ_PIXELS = with_deadline("""
within((async (index, points, square) => {
  const image = await createImageBitmap(new Blob([received[index]], {type: "image/jpeg"}));
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
  const [cx, cy, reach] = square;
  const area = context.getImageData(cx - reach, cy - reach, 2 * reach + 1, 2 * reach + 1).data;
  let brightest = 0;
  for (let i = 0; i < area.length; i += 4) {
    brightest = Math.max(brightest, Math.min(area[i], area[i + 1], area[i + 2]));
  }
  return {size: [image.width, image.height], points: points.map(([x, y]) => at(x, y)),
          brightest};
})(ARGS), 10000, "frame pixels")
""")


def read_pixels(page, index, points, square):
    args = ", ".join(json.dumps(value) for value in (index, points, square))
    return page.evaluate(READ_PIXELS.replace("ARGS", args), 15)


def pixels_once_shown(page, session, points, square, shown, what):
    """Reads each frame of the capture `session` as it comes, acknowledging it, until one's
    pixels (as read_pixels answers them) hold `shown`; answers those pixels. Something just put
    on the screen shows in a frame of its own time: the capture's first frame may be older."""
    looked = {"at": -1}

    def latest():
        index = frames_received(page) - 1
        if index <= looked["at"]:
            return None
        looked["at"] = index
        seen = read_pixels(page, index, points, square)
        if shown(seen):
            return seen
        call_command(page, "screen_capture_ack", {"session": session, "frame": True})
        return None

    return cdp.wait_for(what, latest, 30)


def start_monitor_capture(page, picker, session, name):
    """Like start_capture, for the monitor source called `name`."""
    script = START_CAPTURE.replace('s.kind === "window"', 's.kind === "monitor"')
    args = json.dumps({"picker": picker, "session": session, "title": name})
    return page.evaluate(f"({script})({args})", 20)


def show_marks_over_display_2(session, page):
    """Shows the shared marks over the second display; answers the overlay's page."""
    expect(call_command(page, "show_annotation_overlay", {"shareId": SHARE_ID, "display": 1}),
           None, "overlay shown")
    overlay = session.open_page(OVERLAY_PAGE)
    cdp.wait_for("the overlay's desktop object", lambda: overlay.evaluate(
        "document.readyState === 'complete' && typeof window.desktop === 'object'", 5), 15)
    overlay.evaluate(OVERLAY_PAGE_START)
    marks = cdp.wait_for("the overlay on screen", lambda: next(
        (w for w in process_windows(session.process.pid, OVERLAY_TITLE)
         if x_map_state(w) == "IsViewable"), None), 15)
    cdp.wait_for("the overlay over display 2", lambda: x_window_origin(marks) == (1920, 0), 10)
    return overlay


@contextlib.contextmanager
def solid_desktop(colour):
    """The root's own background a plain colour (no picture published) for the length of the
    block, then the server's default again."""
    subprocess.run(["xsetroot", "-solid", colour], check=True, timeout=10)
    try:
        yield
    finally:
        subprocess.run(["xsetroot", "-def"], check=True, timeout=10)


@contextlib.contextmanager
def pictured_desktop(block, colours):
    """A picture of `block`-sized blocks of two colours published as the desktop's background, as
    background setters publish it, for the length of the block."""
    setter = subprocess.Popen([os.environ["TEAMLOFT_BACKGROUND_SETTER"], *map(str, block),
                               *(f"0x{c:06x}" for c in colours)],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        expect(setter.stdout.readline().strip(), "published", "the published background")
        yield
    finally:
        setter.stdin.close()
        setter.wait(10)


def close_to(seen, wanted, reach=24):
    return all(abs(a - b) <= reach for a, b in zip(seen, wanted))


def rgb(colour):
    return [colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF]


def the_monitor_frame_keeps_pop_ups_and_shows_the_pointer(setup):
    """The shared marks cover the second display; a pop-up above them and the pointer stay in
    that display's frames, and the marks' own pixels do not: where they cover bare desktop, the
    frame shows the desktop's colour. A compositing manager runs, as the overlay stays off the
    screen without one."""
    capture = str(uuid.uuid4())
    with Folders(setup) as folders, compositing_manager(), solid_desktop("#008080"):
        session = folders.start()
        page = open_call_page(session)
        overlay = show_marks_over_display_2(session, page)

        # A menu-like pop-up: it bypasses the window manager and opens above everything.
        popup = plain_window("capture-e2e-popup", "200x100+2300+400", "*overrideRedirect: true")
        try:
            # The pop-up bears no name to find it by: the frames show when it is on screen.
            subprocess.run(["xdotool", "mousemove", "2800", "700"], check=True, timeout=10)
            started = start_monitor_capture(page, str(uuid.uuid4()), capture, "Screen 2")
            expect(started.get("reply", started), None, "start reply")
            cdp.wait_for("the first frame", lambda: frames_received(page) >= 1, 10)
            seen = pixels_once_shown(page, capture, [[480, 450], [1500, 200]], [880, 700, 20],
                                     lambda seen: close_to(seen["points"][0], [255, 0, 0], 60),
                                     "a frame with the pop-up drawn")
        finally:
            popup.terminate()
            popup.wait(10)
        expect(seen["size"], [1920, 1080], "frame size")
        red, green, blue = seen["points"][0]
        expect(red >= 200 and green <= 60 and blue <= 60, True,
               f"the pop-up above the marks: {seen['points'][0]}")
        expect(close_to(seen["points"][1], [0, 128, 128]), True,
               f"where only the marks were, the desktop's colour: {seen['points'][1]}")
        expect(seen["brightest"] >= 200, True,
               f"the pointer at its position: brightest {seen['brightest']}")
        overlay.close()
        page.close()


TEAL, ORANGE, PURPLE = 0x008080, 0xFF8000, 0x800080
# Blocks of the published picture, from the root's corner; display 2 starts at x = 1920, so its
# point (x, y) is the picture's (1920 + x, y).
BLOCK = (240, 270)


def picture_colour(x, y):
    return ORANGE if ((1920 + x) // BLOCK[0] + y // BLOCK[1]) % 2 == 0 else PURPLE


def the_desktop_shows_under_the_marks(setup):
    """Where the shared marks cover bare desktop, the second display's frames show the desktop's
    background, under a compositing manager: the root's own colour when no picture is published,
    else the published picture (which a compositing manager paints); never black."""
    points = [[x, y] for x in (120, 600, 1080, 1800) for y in (135, 675, 945)]
    with Folders(setup) as folders, compositing_manager():
        session = folders.start()
        page = open_call_page(session)
        overlay = show_marks_over_display_2(session, page)
        backgrounds = [("a solid colour", lambda: solid_desktop("#008080"),
                        lambda x, y: TEAL),
                       ("a published picture", lambda: pictured_desktop(BLOCK, (ORANGE, PURPLE)),
                        picture_colour)]
        for name, desktop, colour_at in backgrounds:
            with desktop():
                started = start_monitor_capture(page, str(uuid.uuid4()), str(uuid.uuid4()),
                                                "Screen 2")
                expect(started.get("reply", started), None, f"{name}: start reply")
                cdp.wait_for(f"{name}: the first frame", lambda: frames_received(page) >= 1, 10)
                seen = read_pixels(page, 0, points, [0, 0, 0])
            expect(seen["size"], [1920, 1080], f"{name}: frame size")
            for (x, y), pixel in zip(points, seen["points"]):
                wanted = rgb(colour_at(x, y))
                expect(close_to(pixel, wanted), True,
                       f"{name}: under the marks at ({x}, {y}): {pixel}, the desktop {wanted}")
        overlay.close()
        page.close()


def a_window_titled_like_the_marks_is_captured(setup):
    """Only the overlay the client made is left out of monitor frames: another program's window
    of the same title shows in them like any other window."""
    with Folders(setup) as folders, compositing_manager():
        session = folders.start()
        page = open_call_page(session)
        other = plain_window(OVERLAY_TITLE, "300x200+2300+400")
        try:
            cdp.wait_for("the other program's window", lambda: next(
                (w for w in subprocess.run(
                    ["xdotool", "search", "--name", f"^{re.escape(OVERLAY_TITLE)}$"],
                    capture_output=True, text=True, timeout=10).stdout.split()
                 if x_map_state(w) == "IsViewable"), None), 15)
            capture = str(uuid.uuid4())
            started = start_monitor_capture(page, str(uuid.uuid4()), capture, "Screen 2")
            expect(started.get("reply", started), None, "start reply")
            cdp.wait_for("the first frame", lambda: frames_received(page) >= 1, 10)
            # Left out like the marks, the window would never show, and the wait runs out.
            seen = pixels_once_shown(page, capture, [[530, 500]], [0, 0, 0],
                                     lambda seen: close_to(seen["points"][0], [255, 0, 0], 60),
                                     "a frame with the other program's window drawn")
        finally:
            other.terminate()
            other.wait(10)
        red, green, blue = seen["points"][0]
        expect(red >= 200 and green <= 60 and blue <= 60, True,
               f"the window titled like the marks: {seen['points'][0]}")
        page.close()


@contextlib.contextmanager
def display_without_shared_memory():
    """An X server of this test's own that offers no MIT-SHM, as a remote display does not, with
    a window manager; DISPLAY names it for the length of the block."""
    # The server picks a free display number itself and writes it to the pipe once it listens.
    reading, writing = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", "1920x1080x24",
                               "-nolisten", "tcp", "-noreset", "-extension", "MIT-SHM"],
                              pass_fds=(writing,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(writing)
    with os.fdopen(reading) as announced:
        number = announced.readline().strip()
    if not number:
        server.kill()
        raise cdp.DriverError("Xvfb did not start")
    previous = os.environ["DISPLAY"]
    os.environ["DISPLAY"] = f":{number}"
    manager = None
    try:
        cdp.wait_for("the X server", lambda: subprocess.run(
            ["xdpyinfo", "-queryExtensions"], capture_output=True, timeout=10).returncode == 0, 10)
        extensions = subprocess.run(["xdpyinfo", "-queryExtensions"], capture_output=True,
                                    text=True, timeout=10).stdout
        expect("MIT-SHM" in extensions, False, "MIT-SHM on the test's own X server")
        manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        cdp.wait_for("the window manager", lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True,
            timeout=10).stdout, 10)
        yield
    finally:
        os.environ["DISPLAY"] = previous
        for process in (manager, server):
            if process is not None:
                process.terminate()
                process.wait(10)


def a_window_is_shared_without_shared_memory(setup):
    title = f"capture-e2e-{uuid.uuid4().hex[:8]}"
    capture = str(uuid.uuid4())
    with display_without_shared_memory(), Folders(setup) as folders, red_window(title):
        session = folders.start()
        page = open_call_page(session)
        started = start_capture(page, str(uuid.uuid4()), capture, title)
        expect(started.get("reply", started), None, "start reply")
        cdp.wait_for("the first frame", lambda: frames_received(page) >= 1, 10)
        expect(every_message_a_frame(page), True, "the first message is a frame")
        expect_red_jpeg(read_frame(page, 0), SOURCE_SIZE, "first frame")
        expect(call_command(page, "screen_capture_ack", {"session": capture, "frame": True}),
               None, "acknowledgement")
        cdp.wait_for("the second frame", lambda: frames_received(page) >= 2, 10)
        expect_red_jpeg(read_frame(page, 1), SOURCE_SIZE, "second frame")
        page.close()


GROUPS = {
    "frames": [a_call_window_shares_a_window_frame_by_frame],
    "sources": [a_call_window_and_main_are_offered_as_sources],
    "hidden": [a_minimised_window_keeps_its_share],
    "monitor": [the_monitor_frame_keeps_pop_ups_and_shows_the_pointer],
    "background": [the_desktop_shows_under_the_marks, a_window_titled_like_the_marks_is_captured],
    "no_shm": [a_window_is_shared_without_shared_memory],
}


if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
