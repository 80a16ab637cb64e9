"""What sharing a 1920 x 1080 monitor costs, beside what a user would pick instead.

    /usr/bin/python3 capture_cost_bench.py <teamloft> <moving_picture> <bare_webengine> <dist>
        [seconds] [rounds] [--delivery-only]

With --delivery-only the ffmpeg runs are left out: the client, its floor and the baseline only.

A call page of the client shares "Screen 1" and acknowledges every frame the moment it arrives;
ffmpeg grabs the same area to MJPEG at the same rate and at the quality a person would ask for
(`-q:v 2`), once as it chooses its chroma (4:4:4 from the screen's pixels) and once at 4:2:0
like the client's JPEG:
    ffmpeg -f x11grab -framerate 10 -video_size 1920x1080 -i $DISPLAY -c:v mjpeg -q:v 2 \
           [-pix_fmt yuvj420p] -f null -
with `-enc_time_base -1` added: ffmpeg 5.1 rounds the grab's timestamps to its default encoder
time base, two frames then share one and the encoder stops at once ("Invalid pts").

Two scenes: a moving screen (a panning picture on the first monitor) and a still one. Each scene
runs `rounds` rounds (3 by default); each round measures, in an order that turns from round to
round, the scene alone (the X server's own work for the picture, the baseline), the client, and
the two ffmpeg runs, each for `seconds` (10 by default) after a short warm-up. The X server's
share of a run is its CPU less the same round's baseline. The table gives medians over the
rounds with their ranges: CPU milliseconds per frame of the capture thread (ffmpeg: its whole
process), of the client's whole process tree (ffmpeg: its process), of the X server, their sum,
the frame rate, and the ratio client / ffmpeg of the sum, round by round. Below it, the client's
tree split into its main process and the web engine's processes, and the tree's minor page
faults a frame (fresh memory first touched; expensive on a virtual machine).

The floor of delivery: right after the client in each round, a bare Qt WebEngine program
(bench/qt/bare_webengine.cpp, showing the same web interface) has its page take frames of the
client's size in that round over the same kind of channel: a loopback WebSocket on which the
page asks for each frame and gets it as one binary message, ten a second, one at a time. Its
whole process tree per frame is the engine's own cost for the bytes; the client's delivery (its
tree less the capture thread) is set beside it. A second floor adds a call over the web channel
for each frame, as the client's page acknowledges each frame with a command. A third takes the
same frames as answers to an XMLHttpRequest each, from a custom scheme handler, one request open
at a time: the road that costs the engine a request per frame.
Needs the test services (scripts/with-test-services.sh) and ffmpeg (scripts/bench.sh installs it).
"""

import contextlib
import json
import os
import re
import statistics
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


def minor_faults(root):
    """Minor page faults of the whole tree so far: each first touch of a fresh page is one, and
    on a virtual machine each can cost tens of microseconds."""
    total = 0
    for pid in process_tree(root):
        try:
            with open(f"/proc/{pid}/stat") as file:
                total += int(file.read().rsplit(")", 1)[1].split()[7])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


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
        frames0, thread0, tree0, x0, faults0 = (
            page.evaluate("frameCount"), cpu_ms(thread), tree_ms(pid),
            cpu_ms(f"/proc/{x_pid}/stat"), minor_faults(pid))
        time.sleep(seconds)
        frames1, thread1, tree1, x1, faults1 = (
            page.evaluate("frameCount"), cpu_ms(thread), tree_ms(pid),
            cpu_ms(f"/proc/{x_pid}/stat"), minor_faults(pid))
        ended = page.evaluate("streamEnded")
        size = page.evaluate("frameBytes / Math.max(frameCount, 1)")
        page.close()
    if ended:
        raise RuntimeError("the stream ended during the measurement")
    frames = frames1 - frames0
    main_process = tree1.get(pid, 0) - tree0.get(pid, 0)
    return {"frames": frames, "fps": frames / seconds, "thread": (thread1 - thread0) / frames,
            "tree": spent(tree0, tree1) / frames, "main": main_process / frames,
            "web": (spent(tree0, tree1) - main_process) / frames,
            "faults": (faults1 - faults0) / frames, "x_ms": x1 - x0, "bytes": size}


# Takes frames of SIZE bytes from the bare program's paced answers, one request at a time.
FLOOR_LOOP = """
(() => {
  window.frameCount = 0;
  const next = () => {
    const request = new XMLHttpRequest();
    request.open("GET", "app://localhost/paced/SIZE");
    request.responseType = "arraybuffer";
    request.onload = () => {
      if (request.response.byteLength === SIZE) window.frameCount += 1;
      next();
    };
    request.send();
  };
  next();
  return true;
})()
"""


# Takes frames of SIZE bytes over the bare program's WebSocket, asking for each (as the client's
# page does), ten a second.
SOCKET_FLOOR_LOOP = """
(() => {
  window.frameCount = 0;
  const port = new XMLHttpRequest();
  port.open("GET", "app://localhost/socket-port", false);
  port.send();
  const socket = new WebSocket(`ws://127.0.0.1:${port.responseText}/SIZE`);
  socket.binaryType = "arraybuffer";
  socket.onopen = () => socket.send("");
  socket.onmessage = (event) => {
    socket.send("");
    if (event.data.byteLength === SIZE) window.frameCount += 1;
    ACKNOWLEDGE
  };
  return true;
})()
"""

# The floors of delivery, each taken right after the client: the same kind of channel; the same
# with a call over the web channel for each frame, as the page acknowledges it; a request a frame.
# Each: its label in the report, and the page's loop.
FLOORS = {
    "socket floor": ("floor (bare program's tree, WebSocket)",
                     SOCKET_FLOOR_LOOP.replace("ACKNOWLEDGE", "")),
    "socket floor + a call a frame": ("floor with a web channel call a frame",
                                      SOCKET_FLOOR_LOOP.replace(
                                          "ACKNOWLEDGE", "window.bare.echo(true, () => {});")),
    "request floor": ("floor by requests, one a frame", FLOOR_LOOP),
}


def measure_floor(bare, dist, seconds, frame_bytes, loop):
    """The bare program's tree per frame, taking frames of `frame_bytes` bytes."""
    session = cdp.ShellSession([bare, dist], bridge=False)
    try:
        pid = session.process.pid
        session.evaluate(loop.replace("SIZE", str(int(frame_bytes))), 10)
        time.sleep(WARM_UP_S)
        frames0, tree0, faults0 = session.evaluate("frameCount"), tree_ms(pid), minor_faults(pid)
        time.sleep(seconds)
        frames1, tree1, faults1 = session.evaluate("frameCount"), tree_ms(pid), minor_faults(pid)
    finally:
        session.close()
    frames = frames1 - frames0
    main_process = tree1.get(pid, 0) - tree0.get(pid, 0)
    return {"frames": frames, "fps": frames / seconds, "tree": spent(tree0, tree1) / frames,
            "main": main_process / frames,
            "web": (spent(tree0, tree1) - main_process) / frames,
            "faults": (faults1 - faults0) / frames}


def ffmpeg_frames(progress_path):
    try:
        with open(progress_path) as file:
            found = re.findall(r"^frame=(\d+)$", file.read(), re.M)
    except FileNotFoundError:
        return 0
    return int(found[-1]) if found else 0


def measure_ffmpeg(seconds, x_pid, folder, chroma):
    progress = os.path.join(folder, "ffmpeg-progress")
    with contextlib.suppress(FileNotFoundError):
        os.remove(progress)
    grab = subprocess.Popen(
        ["ffmpeg", "-nostdin", "-loglevel", "error", "-progress", progress, "-f", "x11grab",
         "-framerate", "10", "-video_size", "1920x1080", "-i", os.environ["DISPLAY"],
         "-enc_time_base", "-1", "-c:v", "mjpeg", "-q:v", "2", *chroma, "-f", "null", "-"],
        stdout=subprocess.DEVNULL)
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
            "x_ms": x1 - x0, "bytes": None}


def measure_baseline(seconds, x_pid):
    """The X server's CPU for the scene alone, in ms a second."""
    time.sleep(1)
    x0 = cpu_ms(f"/proc/{x_pid}/stat")
    time.sleep(seconds)
    return (cpu_ms(f"/proc/{x_pid}/stat") - x0) / seconds


RUNS = {
    "client": lambda program, seconds, x_pid, folder: measure_client(program, seconds, x_pid),
    "ffmpeg 4:4:4": lambda program, seconds, x_pid, folder: measure_ffmpeg(
        seconds, x_pid, folder, []),
    "ffmpeg 4:2:0": lambda program, seconds, x_pid, folder: measure_ffmpeg(
        seconds, x_pid, folder, ["-pix_fmt", "yuvj420p"]),
}
ORDER = ["baseline", *RUNS]


def measure_scene(program, floor, seconds, rounds, x_pid, folder):
    """Rounds of the four runs, each round in another order, the floor right after the client;
    answers the runs of each round."""
    measured = []
    order_of_runs = ORDER if "ffmpeg 4:2:0" in RUNS else ["baseline", "client"]
    for index in range(rounds):
        turn = index % len(order_of_runs)
        order = order_of_runs[turn:] + order_of_runs[:turn]
        runs, baseline = {}, None
        for name in order:
            if name == "baseline":
                baseline = measure_baseline(seconds, x_pid)
            else:
                runs[name] = RUNS[name](program, seconds, x_pid, folder)
                if name == "client":
                    floors = {key: measure_floor(*floor, seconds, runs[name]["bytes"], loop)
                              for key, (_, loop) in FLOORS.items()}
        for run in runs.values():
            run["x"] = max(0.0, run["x_ms"] - baseline * seconds) / run["frames"]
            run["total"] = run["tree"] + run["x"]
        runs["baseline"] = baseline
        runs.update(floors)
        print(f"  round {index + 1} ({', '.join(order)}): baseline {baseline:.1f} ms/s; " +
              "; ".join(f"{name} {run['total']:.1f} ms/frame at {run['fps']:.2f} fps"
                        for name, run in runs.items() if name in RUNS) + "; " +
              "; ".join(f"{key} {run['tree']:.1f} ms/frame at {run['fps']:.2f} fps"
                        for key, run in floors.items()),
              flush=True)
        measured.append(runs)
    return measured


def spread(values, digits=2):
    """Median and range: 'median [low-high]'."""
    return (f"{statistics.median(values):.{digits}f} "
            f"[{min(values):.{digits}f}-{max(values):.{digits}f}]")


def report(title, measured, seconds):
    rounds = len(measured)
    print(f"\n{title}: CPU ms per frame, median [range] of {rounds} rounds of {seconds:.0f} s "
          f"(X server: less the same round's baseline)")
    names = list(RUNS)
    print(f"{'':28}" + "".join(f"{name:>24}" for name in names))
    rows = [("capture thread (ffmpeg: all)", "thread"), ("whole process tree", "tree"),
            ("X server", "x"), ("process tree + X server", "total"), ("frames per second", "fps")]
    for label, key in rows:
        print(f"{label:28}" + "".join(f"{spread([r[n][key] for r in measured]):>24}"
                                      for n in names))
    for other in names[1:]:
        ratios = [r["client"]["total"] / r[other]["total"] for r in measured]
        print(f"client / {other} (tree + X server): {spread(ratios)}x, round by round: " +
              ", ".join(f"{ratio:.2f}" for ratio in ratios))
    client = [r["client"] for r in measured]
    print(f"client tree split: main process {spread([c['main'] for c in client])}, web engine "
          f"processes {spread([c['web'] for c in client])} ms/frame; minor page faults "
          f"{spread([c['faults'] for c in client], 0)} a frame")
    delivery = [c["tree"] - c["thread"] for c in client]
    for key, (name, _) in FLOORS.items():
        floors = [r[key] for r in measured]
        print(f"delivery: client (tree less capture thread) {spread(delivery)} ms/frame; {name} "
              f"{spread([f['tree'] for f in floors])} ms/frame (main process "
              f"{spread([f['main'] for f in floors])}, web engine "
              f"{spread([f['web'] for f in floors])}); client / floor "
              f"{spread([d / f['tree'] for d, f in zip(delivery, floors)])}x; floor's minor page "
              f"faults {spread([f['faults'] for f in floors], 0)} a frame")
    print(f"X server baseline for the scene: {spread([r['baseline'] for r in measured], 1)} ms/s; "
          f"client JPEG {statistics.median(r['client']['bytes'] for r in measured) / 1024:.0f} "
          f"KiB a frame; frames a run: client "
          f"{spread([r['client']['frames'] for r in measured], 0)}")


def main():
    program, picture, bare, dist = sys.argv[1:5]
    floor = (bare, dist)
    if "--delivery-only" in sys.argv:
        sys.argv.remove("--delivery-only")
        for name in [name for name in RUNS if name != "client"]:
            del RUNS[name]
    seconds = float(sys.argv[5]) if len(sys.argv) > 5 else 10.0
    rounds = int(sys.argv[6]) if len(sys.argv) > 6 else 3
    x_pid = x_server_pid()
    folder = os.environ.get("TEAMLOFT_TEST_SERVICES", "/tmp")
    print("moving screen (a panning picture on the first monitor)", flush=True)
    moving = subprocess.Popen([picture, "0", "0"])
    try:
        time.sleep(1)
        moving_runs = measure_scene(program, floor, seconds, rounds, x_pid, folder)
    finally:
        moving.terminate()
        moving.wait(10)
    print("still screen", flush=True)
    still_runs = measure_scene(program, floor, seconds, rounds, x_pid, folder)
    report("Sharing a 1920x1080 monitor with a panning picture", moving_runs, seconds)
    report("Sharing a still 1920x1080 monitor", still_runs, seconds)
    return 0


if __name__ == "__main__":
    sys.exit(main())
