"""End-to-end test of what a byte channel keeps for a page that never reads it: a call page
shares its own window, busy with noise, with frames to a channel it never opens, and acknowledges
a frame every 100 ms all the same. The client's main process grows by at most the channel's
bound while the share runs, and keeps no more after the stop.

    /usr/bin/python3 channel_bound_e2e.py <teamloft> <print_security_policy> <group>

Groups: unread. Needs an X display with a window manager (scripts/with-test-services.sh).
"""

import json
import os
import subprocess
import sys
import time
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from capture_e2e import CALL_TITLE, call_command, capture_threads, open_call_page  # noqa: E402
from client_e2e import Folders, run_group  # noqa: E402
from support import expect, process_windows, x_map_state  # noqa: E402

MIB = 1 << 20
# What a channel keeps at most for a page that has not asked (kKeptBytes in the channel store).
KEPT_BOUND = 4 * MIB
# The main process's own growth over the run that is not the channel's: the capture's buffers,
# the encoder's, the page's calls. Measured at 3-6 MiB; before the bound, the frames the page never
# read grew it by tens of MiB in the first seconds.
SLACK = 16 * MIB
SHARE_S = 30
PAGE_SIZE = os.sysconf("SC_PAGE_SIZE")

# Fills the page with noise that a JPEG cannot shrink much, so that each frame is large.
PAINT_NOISE = """
(() => {
  const canvas = document.createElement("canvas");
  canvas.width = innerWidth;
  canvas.height = innerHeight;
  canvas.style = "position: fixed; left: 0; top: 0; z-index: 2147483647";
  const context = canvas.getContext("2d");
  const image = context.createImageData(canvas.width, canvas.height);
  const words = new Uint32Array(image.data.buffer);
  for (let i = 0; i < words.length; ++i) words[i] = (Math.random() * 0x1000000) | 0xff000000;
  context.putImageData(image, 0, 0);
  document.body.appendChild(canvas);
  return [canvas.width, canvas.height];
})()
"""

# Starts the share of the call window with frames to channel `channel`, a channel the page never
# opens (its reference is given as is, so no request of the page ever asks for it), and
# acknowledges a frame every 100 ms as a page that reads them would.
START_UNREAD = """
(async ({picker, session, title, channel}) => {
  const sources = await window.desktop.invoke("screen_capture_sources", {picker});
  const source = sources.find((s) => s.kind === "window" && s.name === title);
  if (!source) return {missing: sources.map((s) => s.name)};
  const started = await window.desktop.invoke(
      "screen_capture_start", {picker, source: source.id, session, frames: channel})
    .then((v) => ({reply: v}), (e) => ({rejected: e}));
  window.acks = setInterval(
      () => window.desktop.invoke("screen_capture_ack", {session, frame: true}), 100);
  return started;
})
"""


def retitle_own_call_window(pid, title):
    """Gives this process's call window the title `title`, and answers once it shows under it:
    other tests on the same display show call windows of the same title, and the source listing
    names windows by title alone. Each look titles again whatever window of the process still has
    the call title, so a window that the toolkit makes anew meanwhile is titled too."""
    def titled():
        for window in process_windows(pid, CALL_TITLE):
            subprocess.run(["xdotool", "set_window", "--name", title, str(window)],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
        return any(x_map_state(w) == "IsViewable" for w in process_windows(pid, title))
    cdp.wait_for(f"the call window on screen titled {title!r}", titled, 15)


def resident_bytes(pid):
    """The process's resident memory now."""
    with open(f"/proc/{pid}/statm") as file:
        return int(file.read().split()[1]) * PAGE_SIZE


def without_quarantine():
    """The client's environment for a measure of its memory: under the sanitizers, without the
    quarantine that keeps every freed block out of use (up to 256 MiB), which would otherwise
    count each frame the channel let go of as growth."""
    options = os.environ.get("ASAN_OPTIONS")
    return None if options is None else {"ASAN_OPTIONS": options + ":quarantine_size_mb=0"}


def a_channel_the_page_never_opens_keeps_at_most_its_bound(setup):
    capture = str(uuid.uuid4())
    with Folders(setup) as folders:
        session = folders.start(extra_env=without_quarantine())
        pid = session.process.pid
        page = open_call_page(session)
        cdp.wait_for("the call window on screen", lambda: any(
            x_map_state(w) == "IsViewable" for w in process_windows(pid, CALL_TITLE)), 15)
        width, height = page.evaluate(PAINT_NOISE, 15)
        print(f"call page painted with noise: {width}x{height}", flush=True)
        title = f"Unread channel {capture}"
        retitle_own_call_window(pid, title)
        args = {"picker": str(uuid.uuid4()), "session": capture, "title": title,
                "channel": "__CHANNEL__:" + str(0x7ffffff0)}
        started = page.evaluate(f"({START_UNREAD})({json.dumps(args)})", 20)
        expect(started, {"reply": None}, "start reply")
        # The first seconds settle the capture's own buffers; the growth counts from there.
        time.sleep(2)
        expect(capture_threads(pid), 1, "capture threads while sharing")
        start = resident_bytes(pid)
        largest = 0
        for second in range(SHARE_S):
            time.sleep(1)
            grown = resident_bytes(pid) - start
            largest = max(largest, grown)
            print(f"  {second + 1:2d} s: main process grown {grown / MIB:6.1f} MiB", flush=True)
        expect(capture_threads(pid), 1, "capture threads after the share's time (still running)")
        expect(largest <= KEPT_BOUND + SLACK, True,
               f"growth while sharing to an unread channel: {largest / MIB:.1f} MiB over "
               f"{SHARE_S} s, bound {KEPT_BOUND / MIB:.0f} MiB + {SLACK / MIB:.0f} MiB slack")

        page.evaluate("clearInterval(window.acks); true", 5)
        expect(call_command(page, "screen_capture_stop", {"session": capture}), None,
               "stop reply")
        cdp.wait_for("the capture stopped", lambda: capture_threads(pid) == 0, 10)
        time.sleep(1)
        after = resident_bytes(pid) - start
        print(f"  after the stop: main process grown {after / MIB:6.1f} MiB", flush=True)
        expect(after <= KEPT_BOUND + SLACK, True,
               f"growth kept after the stop: {after / MIB:.1f} MiB")
        page.close()


GROUPS = {
    "unread": [a_channel_the_page_never_opens_keeps_at_most_its_bound],
}


if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
