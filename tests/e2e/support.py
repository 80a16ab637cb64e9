"""Helpers shared by the end-to-end tests: checks, page-side deadlines, a raw web channel call
and what the X server says about a program's windows and its tray icon.

Every wait has a deadline so a miss fails fast.
"""

import os
import re
import subprocess
import time

import cdp
from cdp import step, wait_for  # noqa: F401  (the drivers' one wait and step line)

# A page-side race against a deadline, so a missing reply or event fails instead of hanging.
WITHIN = """
(promise, ms, what) => Promise.race([promise,
  new Promise((_, reject) => setTimeout(() => reject(new Error("no " + what + " in time")), ms))])
"""


# How long a quit may take from the signal to the end of the process: far above a quit's few
# hundred milliseconds, far below the 25 s a wait for a silent peer would add. Under the
# sanitizers (which set ASAN_OPTIONS for the tests) the leak check at exit scans the whole
# process after the program's own work has ended, and on a loaded machine that alone can take
# several seconds, so the bound there is larger.
QUIT_BOUND_S = 10 if "ASAN_OPTIONS" in os.environ else 5


def with_deadline(expression):
    """`expression` evaluated in a scope where within(promise, ms, what) exists."""
    return f"((within) => ({expression}))({WITHIN})"


def expect(actual, expected, what):
    if actual != expected:
        raise AssertionError(f"{what}: expected {expected!r}, got {actual!r}")


def run_checks(functions, *args):
    """Runs each check, printing its name as it begins and ok/FAIL with its time as it ends;
    answers the number of failures."""
    failures = 0
    for function in functions:
        step(f"---- {function.__name__}")
        began = time.monotonic()
        try:
            function(*args)
            step(f"ok   {function.__name__} ({time.monotonic() - began:.1f} s)")
        except Exception as error:
            failures += 1
            step(f"FAIL {function.__name__} ({time.monotonic() - began:.1f} s): {error}")
    return failures


def raw_channel_call(command):
    """Page code that speaks the web channel protocol by hand, as a hostile page could: init,
    connect to the reply signal, invoke `command`. Answers what came back, or that there is no
    transport at all."""
    return """
new Promise((resolve) => {
  if (typeof qt === "undefined" || !qt.webChannelTransport) return resolve({transport: false});
  const transport = qt.webChannelTransport;
  const name = "desktopBridge";
  transport.onmessage = (message) => {
    const data = typeof message.data === "string" ? JSON.parse(message.data) : message.data;
    if (data.type === 10 && data.id === 1) {
      const bridge = data.data[name];
      const invoke = bridge.methods.find((m) => m[0] === "invoke")[1];
      const replied = bridge.signals.find((s) => s[0] === "replied")[1];
      transport.send(JSON.stringify({type: 7, object: name, signal: replied}));
      transport.send(JSON.stringify({type: 6, object: name, method: invoke, id: 2,
                                     args: [5, COMMAND, "{}", false]}));
    } else if (data.type === 1 && data.object === name) {
      resolve({transport: true, args: data.args});
    }
  };
  transport.send(JSON.stringify({type: 3, id: 1}));
})
""".replace("COMMAND", f'"{command}"')


def expect_raw_call_refused(page, command):
    """Without a transport nothing can be called; with one, the call must be refused."""
    reply = page.evaluate(raw_channel_call(command), 10)
    if reply != {"transport": False}:
        expect(reply, {"transport": True,
                       "args": [5, False, f'"Command {command} not allowed by ACL"']},
               f"raw call of {command}")


def xwininfo(*args):
    return subprocess.run(["xwininfo", *args], capture_output=True, text=True, timeout=10)


def x_window_geometry(window_id):
    info = xwininfo("-id", str(window_id))
    info.check_returncode()
    width = int(re.search(r"Width:\s+(\d+)", info.stdout).group(1))
    height = int(re.search(r"Height:\s+(\d+)", info.stdout).group(1))
    return width, height


def x_window_origin(window_id):
    info = xwininfo("-id", str(window_id))
    info.check_returncode()
    return (int(re.search(r"Absolute upper-left X:\s+(-?\d+)", info.stdout).group(1)),
            int(re.search(r"Absolute upper-left Y:\s+(-?\d+)", info.stdout).group(1)))


def x_map_state(window_id):
    """The X window's map state, or "Gone" once the window no longer exists."""
    info = xwininfo("-id", str(window_id))
    if info.returncode != 0:
        return "Gone"
    return re.search(r"Map State:\s+(\w+)", info.stdout).group(1)


def x_frame_origin(window_id):
    """Where the window manager put the window's outer edge: the client's origin less the
    frame's left and top extents (none without a window manager or a frame)."""
    x, y = x_window_origin(window_id)
    text = subprocess.run(["xprop", "-id", str(window_id), "_NET_FRAME_EXTENTS"],
                          capture_output=True, text=True, timeout=10).stdout
    match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", text)
    if not match:
        return x, y
    left, _, top, _ = map(int, match.groups())
    return x - left, y - top


def motif_decorations(window_id):
    """The decorations field of _MOTIF_WM_HINTS, or None when the hint is absent."""
    text = subprocess.run(["xprop", "-id", str(window_id), "_MOTIF_WM_HINTS"],
                          capture_output=True, text=True, timeout=10, check=True).stdout
    match = re.search(r"=\s*(.*)$", text.strip())
    if not match:
        return None
    fields = [int(value, 16) for value in match.group(1).split(",")]
    flags, decorations = fields[0], fields[2]
    return decorations if flags & 0x2 else None


def net_wm_state(window_id):
    """The window manager's states of a window (_NET_WM_STATE), as a set of atom names."""
    text = subprocess.run(["xprop", "-id", str(window_id), "_NET_WM_STATE"], capture_output=True,
                          text=True, timeout=10, check=True).stdout
    match = re.search(r"=\s*(.*)$", text.strip())
    return set(name.strip() for name in match.group(1).split(",")) if match else set()


def window_manager_running():
    """True when a window manager announces itself on the root window."""
    text = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                          text=True, timeout=10).stdout
    return "window id" in text


def visible_windows(classname):
    """Ids of the mapped windows whose class resource name is `classname`."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", classname],
                           capture_output=True, text=True, timeout=10).stdout
    return set(found.split())


def process_windows(pid, title):
    """Ids of the X windows of process `pid` titled exactly `title`, mapped or not."""
    found = subprocess.run(["xdotool", "search", "--all", "--pid", str(pid), "--name",
                            f"^{re.escape(title)}$"],
                           capture_output=True, text=True, timeout=10).stdout
    return [int(window) for window in found.split()]


def start_tray_host():
    """A tray panel at the bottom right of the screen, once it is up. Stop it with
    stop_tray_host."""
    tray_host = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "right", "--widthtype",
                                  "pixel", "--width", "200", "--height", "32", "--transparent",
                                  "false"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        cdp.wait_for("the tray host",
                     lambda: '"panel": ("panel" "trayer")' in xwininfo("-root", "-tree").stdout, 10)
    except Exception:
        stop_tray_host(tray_host)
        raise
    return tray_host


def stop_tray_host(tray_host):
    tray_host.terminate()
    tray_host.wait(10)


def tray_icon_centre(classname, title):
    """Centre of a program's icon inside the tray panel, or None while it is not there."""
    tree = xwininfo("-root", "-tree").stdout
    panel = tree.find('"panel": ("panel" "trayer")')
    if panel < 0:
        return None
    icon = (rf'"{re.escape(title)}": \("{re.escape(classname)}" "{re.escape(title)}"\)\s+'
            r'(\d+)x(\d+)\S*\s+\+(-?\d+)\+(-?\d+)')
    match = re.search(icon, tree[panel:])
    if not match:
        return None
    width, height, x, y = map(int, match.groups())
    return x + width // 2, y + height // 2


def event_window_id(name):
    """The id of the mapped X window named exactly `name`, or None while there is none."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(name)}$"],
                           capture_output=True, text=True, timeout=10).stdout.split()
    return int(found[0]) if found else None
