"""End-to-end test of screen sharing from a call window of the client, driven over the DevTools
protocol: the call page lists the sources, starts a capture with a byte channel for its frames,
reads and acknowledges them, and the window's destruction ends the capture.

    /usr/bin/python3 capture_e2e.py <teamloft> <print_security_policy> <group>

Groups: frames. Needs an X display with a window manager (scripts/with-test-services.sh).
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
from client_e2e import APP_PAGE, Folders, invoke, run_group  # noqa: E402
from support import (expect, process_windows, with_deadline, x_map_state,  # noqa: E402
                     x_window_geometry)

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


@contextlib.contextmanager
def red_window(title):
    """A plain red X window titled `title` (a message box with every colour red and no text or
    button), on screen for the length of the block; answers its X window id."""
    width, height = SOURCE_SIZE
    shown = subprocess.Popen(
        ["xmessage", "-title", title, "-geometry", f"{width}x{height}+1500+800", "-buttons", "",
         "-xrm", "*background: red", "-xrm", "*foreground: red", "-xrm", "*borderColor: red",
         " "], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # The toolkit does not name its process on the window: the title alone finds it.
        yield cdp.wait_for(f"the window {title!r} on screen", lambda: next(
            (w for w in subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                        f"^{re.escape(title)}$"], capture_output=True,
                                       text=True, timeout=10).stdout.split()), None), 15)
    finally:
        shown.terminate()
        shown.wait(10)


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
        time.sleep(0.5)
        expect(frames_received(page), 1, "frames before any acknowledgement")
        expect(call_command(page, "screen_capture_ack", {"session": capture, "frame": False}),
               None, "acknowledgement without a frame")
        time.sleep(0.3)
        expect(frames_received(page), 1, "frames after an acknowledgement without a frame")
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


GROUPS = {
    "frames": [a_call_window_shares_a_window_frame_by_frame],
}


if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
