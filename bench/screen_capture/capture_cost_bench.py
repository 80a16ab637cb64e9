"""What sharing a 1920 x 1080 monitor costs, beside what a user would pick instead.

    /usr/bin/python3 capture_cost_bench.py <teamloft> <moving_picture> [seconds]

On a display whose first monitor shows a panning picture, a call page of the client shares
"Screen 1" and acknowledges every frame the moment it arrives; then ffmpeg grabs the same area to
MJPEG at the same rate:
    ffmpeg -f x11grab -framerate 10 -video_size 1920x1080 -i $DISPLAY -c:v mjpeg -f null -
with `-enc_time_base -1` added: ffmpeg 5.1 rounds the grab's timestamps to its default encoder
time base, two frames then share one and the encoder stops at once ("Invalid pts").
Each run is measured for `seconds` (20 by default) after a short warm-up. The table gives CPU
milliseconds per frame for the capture thread (ffmpeg: its whole process), the client's whole
process tree (ffmpeg: its process), and the X server, whose own work for the picture (measured
alone first) is taken off; then the frame rates, and each ratio client / ffmpeg.
Needs the test services (scripts/with-test-services.sh) and ffmpeg (scripts/bench.sh installs it).
"""

import json
import os
import re
import subprocess
import sys
import time
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
from capture_e2e import open_call_page  # noqa: E402
from client_e2e import Folders, Setup  # noqa: E402
import cdp  # noqa: E402

WARM_UP_S = 3
CAPTURE_THREAD = "frame-capture"
TICK_MS = 1000 / os.sysconf("SC_CLK_TCK")


def cpu_ms(stat_path):
    """User and system CPU of a process or thread, in milliseconds; None once it is gone."""
    try:
        with open(stat_path) as file:
            fields = file.read().rsplit(")", 1)[1].split()
    except (FileNotFoundError, ProcessLookupError):
        return None
    return (int(fields[11]) + int(fields[12])) * TICK_MS


def process_tree(root):
    """The process `root` and all its descendants."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as file:
                    parents[int(entry)] = int(file.read().rsplit(")", 1)[1].split()[1])
            except (FileNotFoundError, ProcessLookupError, IndexError):
                pass
    tree, grew = {root}, True
    while grew:
        grew = False
        for pid, parent in parents.items():
            if parent in tree and pid not in tree:
                tree.add(pid)
                grew = True
    return tree


def tree_ms(root):
    """CPU of each process of the tree now, by pid."""
    return {pid: cpu_ms(f"/proc/{pid}/stat") or 0 for pid in process_tree(root)}


def spent(before, after):
    """CPU spent between two `tree_ms` readings; a process that began meanwhile counts whole."""
    return sum(ms - before.get(pid, 0) for pid, ms in after.items())


def x_server_pid():
    display = os.environ["DISPLAY"]
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/cmdline", "rb") as file:
                args = file.read().split(b"\0")
        except (FileNotFoundError, ProcessLookupError):
            continue
        if args and os.path.basename(args[0]) == b"Xvfb" and display.encode() in args:
            return int(entry)
    raise RuntimeError(f"no Xvfb serves {display}")


def capture_thread(pid):
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as file:
                if file.read().strip() == CAPTURE_THREAD:
                    return f"/proc/{pid}/task/{task}/stat"
        except FileNotFoundError:
            pass
    raise RuntimeError("no capture thread")


# Shares "Screen 1", acknowledging each frame as soon as it arrives.
SHARE = """
(async ({picker, session}) => {
  window.frameCount = 0;
  window.frameBytes = 0;
  window.streamEnded = false;
  window.frameChannel = new window.desktop.Channel((buffer) => {
    if (buffer.byteLength === 0) { window.streamEnded = true; return; }
    window.frameCount += 1;
    window.frameBytes += buffer.byteLength;
    window.desktop.invoke("screen_capture_ack", {session, frame: true});
  });
  const sources = await window.desktop.invoke("screen_capture_sources", {picker});
  const source = sources.find((s) => s.kind === "monitor" && s.name === "Screen 1");
  if (!source) return {missing: sources.map((s) => s.name)};
  return window.desktop.invoke(
      "screen_capture_start", {picker, source: source.id, session, frames: frameChannel})
    .then((v) => ({reply: v}), (e) => ({rejected: e}));
})
"""


def measure_client(program, seconds, x_pid):
    session_id = str(uuid.uuid4())
    with Folders(Setup(program, "")) as folders:
        session = folders.start()
        pid = session.process.pid
        page = open_call_page(session)
        args = json.dumps({"picker": str(uuid.uuid4()), "session": session_id})
        started = page.evaluate(f"({SHARE})({args})", 20)
        if started != {"reply": None}:
            raise RuntimeError(f"the share did not start: {started}")
        time.sleep(WARM_UP_S)
        thread = capture_thread(pid)
        frames0, thread0, tree0, x0 = (page.evaluate("frameCount"), cpu_ms(thread),
                                       tree_ms(pid), cpu_ms(f"/proc/{x_pid}/stat"))
        time.sleep(seconds)
        frames1, thread1, tree1, x1 = (page.evaluate("frameCount"), cpu_ms(thread),
                                       tree_ms(pid), cpu_ms(f"/proc/{x_pid}/stat"))
        ended = page.evaluate("streamEnded")
        size = page.evaluate("frameBytes / Math.max(frameCount, 1)")
        page.close()
    if ended:
        raise RuntimeError("the stream ended during the measurement")
    frames = frames1 - frames0
    return {"frames": frames, "fps": frames / seconds, "thread": (thread1 - thread0) / frames,
            "tree": spent(tree0, tree1) / frames, "x": x1 - x0, "bytes": size}


def ffmpeg_frames(progress_path):
    try:
        with open(progress_path) as file:
            found = re.findall(r"^frame=(\d+)$", file.read(), re.M)
    except FileNotFoundError:
        return 0
    return int(found[-1]) if found else 0


def measure_ffmpeg(seconds, x_pid, folder):
    progress = os.path.join(folder, "ffmpeg-progress")
    grab = subprocess.Popen(
        ["ffmpeg", "-nostdin", "-loglevel", "error", "-progress", progress, "-f", "x11grab",
         "-framerate", "10", "-video_size", "1920x1080", "-i", os.environ["DISPLAY"],
         "-enc_time_base", "-1", "-c:v", "mjpeg", "-f", "null", "-"], stdout=subprocess.DEVNULL)
    try:
        time.sleep(WARM_UP_S)
        # The progress file is written every half second: count from a fresh line.
        frames0 = ffmpeg_frames(progress)
        own0, x0 = cpu_ms(f"/proc/{grab.pid}/stat"), cpu_ms(f"/proc/{x_pid}/stat")
        time.sleep(seconds)
        frames1 = ffmpeg_frames(progress)
        own1, x1 = cpu_ms(f"/proc/{grab.pid}/stat"), cpu_ms(f"/proc/{x_pid}/stat")
    finally:
        grab.terminate()
        grab.wait(10)
    frames = frames1 - frames0
    own = (own1 - own0) / frames
    return {"frames": frames, "fps": frames / seconds, "thread": own, "tree": own,
            "x": x1 - x0, "bytes": None}


def main():
    program, picture = sys.argv[1:3]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 20.0
    x_pid = x_server_pid()
    folder = os.environ.get("TEAMLOFT_TEST_SERVICES", "/tmp")
    moving = subprocess.Popen([picture, "0", "0"])
    try:
        time.sleep(1)
        # The X server's own work for the moving picture, taken off both runs.
        x0 = cpu_ms(f"/proc/{x_pid}/stat")
        time.sleep(seconds / 2)
        picture_rate = (cpu_ms(f"/proc/{x_pid}/stat") - x0) / (seconds / 2)
        client = measure_client(program, seconds, x_pid)
        grab = measure_ffmpeg(seconds, x_pid, folder)
    finally:
        moving.terminate()
        moving.wait(10)
    for run in (client, grab):
        run["x"] = max(0.0, run["x"] - picture_rate * seconds) / run["frames"]
        run["total"] = run["tree"] + run["x"]

    print(f"Sharing a 1920x1080 monitor with a panning picture for {seconds:.0f} s; "
          f"CPU ms per frame (X server: less its {picture_rate:.1f} ms/s for the picture)")
    print(f"{'':28}{'client':>10}{'ffmpeg':>10}{'ratio':>8}")
    rows = [("capture thread (ffmpeg: all)", "thread"), ("whole process tree", "tree"),
            ("X server", "x"), ("process tree + X server", "total"), ("frames per second", "fps")]
    for label, key in rows:
        ratio = client[key] / grab[key] if grab[key] else float("inf")
        print(f"{label:28}{client[key]:>10.2f}{grab[key]:>10.2f}{ratio:>7.2f}x")
    print(f"frames measured: client {client['frames']}, ffmpeg {grab['frames']}; "
          f"client JPEG {client['bytes'] / 1024:.0f} KiB a frame")
    return 0


if __name__ == "__main__":
    sys.exit(main())
