"""End-to-end test of computer audio from a call window of the client, with the browser's sandbox
on: a page of the program that plays sound is not in the captured audio, another process's sound
is.

    /usr/bin/python3 audio_e2e.py <teamloft> <print_security_policy> <group>

Groups: sandbox. Needs an X display with a window manager (scripts/with-test-services.sh). The
program gets a PulseAudio server of its own, so that no other test's sound reaches the capture.
Chromium refuses to run its sandbox as root: as root, the program runs as an unprivileged user of
a user namespace of its own.
"""

import contextlib
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from capture_e2e import call_command, open_call_page, red_window, start_capture  # noqa: E402
from client_e2e import Folders, run_group  # noqa: E402
from support import expect, with_deadline  # noqa: E402

SAMPLE_RATE = 48000
LOUD = 4000  # the test tones peak at 8000


@contextlib.contextmanager
def sound_server():
    """A PulseAudio server with a null sink, for the length of the block; answers its address."""
    root = tempfile.mkdtemp(prefix="teamloft-audio-e2e-")
    config = os.path.join(root, "pa.pa")
    with open(config, "w") as file:
        file.write(f"load-module module-native-protocol-unix auth-anonymous=1 "
                   f"socket={root}/pulse.sock\n"
                   "load-module module-null-sink sink_name=e2e_sink rate=48000 channels=2\n"
                   "set-default-sink e2e_sink\n")
    env = dict(os.environ, HOME=root, XDG_RUNTIME_DIR=root)
    for name in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "PULSE_SERVER"):
        env.pop(name, None)
    server = subprocess.Popen(
        ["pulseaudio", "-n", "-F", config, "--daemonize=no", "--exit-idle-time=-1",
         "--disallow-exit", "--use-pid-file=no"], env=env, stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    address = f"unix:{root}/pulse.sock"
    try:
        cdp.wait_for("the private sound server", lambda: subprocess.run(
            ["pactl", "--server", address, "info"], capture_output=True,
            timeout=5).returncode == 0, 10)
        yield address
    finally:
        server.terminate()
        server.wait(10)
        shutil.rmtree(root, ignore_errors=True)


def playback_streams(server):
    return json.loads(subprocess.run(["pactl", "--server", server, "-f", "json", "list",
                                      "sink-inputs"], capture_output=True, text=True,
                                     check=True, timeout=10).stdout)


def sandboxed(pid):
    """Whether a process is in a PID namespace below this one (Chromium's sandbox puts its
    renderers in one)."""
    with open(f"/proc/{pid}/status") as file:
        ids = next(line for line in file if line.startswith("NSpid:")).split()[1:]
    return len(ids) > 1


def process_table():
    """Every process now: pid -> (parent pid, command line). Chromium rewrites the command line of
    its children into one text, so it is kept whole."""
    table = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as file:
                parent = int(file.read().rsplit(")", 1)[1].split()[1])
            with open(f"/proc/{entry}/cmdline", "rb") as file:
                command = file.read()
        except (FileNotFoundError, ProcessLookupError, IndexError):
            continue  # ended meanwhile
        table[int(entry)] = (parent, command)
    return table


def renderers(root_pid):
    """The renderer processes below `root_pid`."""
    table = process_table()
    tree, grown = {root_pid}, True
    while grown:
        below = {pid for pid, (parent, _) in table.items() if parent in tree} - tree
        tree |= below
        grown = bool(below)
    return [pid for pid in tree if b"--type=renderer" in table.get(pid, (0, b""))[1]]


def start_sandboxed(folders, server):
    """The program with the browser's sandbox on, its sound going to `server`."""
    command = [folders.program]
    if os.geteuid() == 0:
        command = ["unshare", "--user", "--map-user=65534", "--map-group=65534", *command]
    flags = folders.env["QTWEBENGINE_CHROMIUM_FLAGS"]
    env = dict(folders.env, PULSE_SERVER=server,
               QTWEBENGINE_CHROMIUM_FLAGS=f"{flags} --autoplay-policy=no-user-gesture-required")
    # The scripts turn the sandbox off for every other test; this one needs it on.
    saved = os.environ.pop("QTWEBENGINE_DISABLE_SANDBOX", None)
    try:
        session = cdp.ShellSession(command, env)
    finally:
        if saved is not None:
            os.environ["QTWEBENGINE_DISABLE_SANDBOX"] = saved
    folders.sessions.append(session)
    return session


# Starts computer audio with a channel that acknowledges every chunk and keeps the loudest sample
# heard since the last reset.
START_AUDIO = with_deadline("""
within((async (session) => {
  window.audio = {loudest: 0, chunks: 0, ended: false};
  window.audioChannel = new window.desktop.Channel((buffer) => {
    if (buffer.byteLength === 0) { audio.ended = true; return; }
    for (const sample of new Int16Array(buffer)) audio.loudest = Math.max(audio.loudest,
                                                                          Math.abs(sample));
    audio.chunks += 1;
    window.desktop.invoke("screen_audio_ack", {session});
  });
  return await window.desktop.invoke("screen_audio_start", {session, frames: audioChannel})
    .then((v) => ({reply: v}), (e) => ({rejected: e}));
})(SESSION), 15000, "audio start")
""")

PLAY_IN_PAGE = """
(async () => {
  window.meeting = new AudioContext({sampleRate: 48000});
  const tone = meeting.createOscillator();
  const gain = meeting.createGain();
  gain.gain.value = 0.25;
  tone.frequency.value = 660;
  tone.connect(gain).connect(meeting.destination);
  tone.start();
  await meeting.resume();
  return meeting.state;
})()
"""


def write_tone(folder, seconds):
    """A raw 440 Hz tone for pacat, 48 kHz stereo 16-bit, peaking at 8000."""
    path = os.path.join(folder, "tone.raw")
    with open(path, "wb") as file:
        for frame in range(SAMPLE_RATE * seconds):
            value = int(8000 * math.sin(2 * math.pi * 440 * frame / SAMPLE_RATE))
            file.write(struct.pack("<hh", value, value))
    return path


def loudest_over(page, seconds):
    page.evaluate("audio.loudest = 0; true")
    chunks = page.evaluate("audio.chunks")
    time.sleep(seconds)
    heard = page.evaluate("({loudest: audio.loudest, chunks: audio.chunks})")
    expect(heard["chunks"] - chunks > 10, True, f"chunks over {seconds} s: {heard}")
    return heard["loudest"]


def a_sandboxed_call_page_is_not_in_the_computer_audio(setup):
    title = f"audio-e2e-{uuid.uuid4().hex[:8]}"
    picker, capture = str(uuid.uuid4()), str(uuid.uuid4())
    with sound_server() as server, Folders(setup) as folders, red_window(title):
        session = start_sandboxed(folders, server)
        pid = session.process.pid
        page = open_call_page(session)
        sandboxed_renderers = cdp.wait_for("the renderers", lambda: renderers(pid), 15)
        expect(all(sandboxed(r) for r in sandboxed_renderers), True,
               "every renderer in a PID namespace of the sandbox")

        started = start_capture(page, picker, capture, title)
        expect(started.get("reply", started), None, "screen share reply")
        reply = page.evaluate(START_AUDIO.replace("SESSION", json.dumps(capture)), 20)
        expect(reply, {"reply": 48000}, "computer audio reply")

        # The call page plays: its stream is on the server, and the capture hears none of it.
        expect(page.evaluate(PLAY_IN_PAGE), "running", "the page's audio context")
        cdp.wait_for("the page's stream playing", lambda: any(
            not stream["corked"] and stream["properties"].get("application.process.binary") ==
            "QtWebEngineProcess" for stream in playback_streams(server)), 10)
        time.sleep(0.3)
        expect(loudest_over(page, 1.5), 0, "loudest sample while the call page plays")

        # Another process plays beside it: that sound is captured.
        folder = tempfile.mkdtemp(prefix="teamloft-audio-tone-")
        player = subprocess.Popen(
            ["pacat", "--server", server, "--playback", "--raw", "--format=s16le",
             "--rate=48000", "--channels=2", write_tone(folder, 4)], start_new_session=True)
        try:
            time.sleep(0.3)
            loudest = loudest_over(page, 1.5)
            expect(loudest > LOUD, True, f"another process's tone heard (loudest {loudest})")
        finally:
            player.terminate()
            player.wait(10)
            shutil.rmtree(folder, ignore_errors=True)

        expect(call_command(page, "screen_audio_stop", {"session": capture}), None, "stop")
        cdp.wait_for("the end of the audio", lambda: page.evaluate("audio.ended"), 10)
        page.close()


GROUPS = {
    "sandbox": [a_sandboxed_call_page_is_not_in_the_computer_audio],
}


if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
