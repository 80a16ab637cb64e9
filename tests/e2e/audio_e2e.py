"""End-to-end tests of computer audio from a call window of the client: with the browser's
sandbox on, a page of the program that plays sound is not in the captured audio, another
process's sound is; and a new sound reaches the page from its start, bursts a tenth of a second
into it included. And the ringtone: a stop silences it at once, however many rings came before.

    /usr/bin/python3 audio_e2e.py <teamloft> <print_security_policy> <group>

Groups: sandbox, bursts, ringtone. Needs an X display with a window manager
(scripts/with-test-services.sh). The program gets a PulseAudio server of its own, so that no other
test's sound reaches the capture and the program is its only recorder, as on a user's desktop.
Chromium refuses to run its sandbox as root: as root, the program runs as an unprivileged user of
a user namespace of its own.
"""

import contextlib
import json
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import uuid
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
from capture_e2e import call_command, open_call_page, red_window, start_capture  # noqa: E402
from client_e2e import Folders, invoke, run_group  # noqa: E402
from support import expect, with_deadline  # noqa: E402

SAMPLE_RATE = 48000
LOUD = 4000  # the test tones peak at 8000
QUIET = 2000  # a chunk louder than this holds part of a burst

# A sound of four seconds, silent but for bursts of a 1 kHz square wave at these offsets. Every
# sample of burst k is 6000 + 3000 k or its negative, so the loudest sample of any chunk that
# holds a part of a burst tells which burst it is.
BURST_OFFSETS_S = (0.1, 0.5, 1.1, 1.8, 2.6, 3.5)
BURST_S = 0.2
BURST_SOUND_S = 4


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
        # Without memfd, as scripts/with-test-services.sh says why.
        ["pulseaudio", "-n", "-F", config, "--daemonize=no", "--exit-idle-time=-1",
         "--disallow-exit", "--use-pid-file=no", "--enable-memfd=no"], env=env,
        stdin=subprocess.DEVNULL,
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
# heard since the last reset, and how many bytes of sound came (four a frame: two channels of
# 16-bit samples).
START_AUDIO = with_deadline("""
within((async (session) => {
  window.audio = {loudest: 0, chunks: 0, bytes: 0, ended: false, loud: [], arrivals: []};
  window.audioChannel = new window.desktop.Channel((buffer) => {
    if (buffer.byteLength === 0) { audio.ended = true; return; }
    const arrived = performance.timeOrigin + performance.now();
    let loudest = 0;
    for (const sample of new Int16Array(buffer)) loudest = Math.max(loudest, Math.abs(sample));
    audio.loudest = Math.max(audio.loudest, loudest);
    // Loud chunks with their arrival on the wall clock, in milliseconds.
    if (loudest > QUIET) audio.loud.push([arrived, loudest]);
    audio.arrivals.push(arrived);
    audio.chunks += 1;
    audio.bytes += buffer.byteLength;
    window.desktop.invoke("screen_audio_ack", {session});
  });
  return await window.desktop.invoke("screen_audio_start", {session, frames: audioChannel})
    .then((v) => ({reply: v}), (e) => ({rejected: e}));
})(SESSION), 15000, "audio start")
""".replace("QUIET", str(QUIET)))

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


def burst_level(index):
    return 6000 + 3000 * index


def write_bursts(folder):
    """The burst sound as a WAV file for paplay, 48 kHz stereo 16-bit."""
    frames = bytearray(SAMPLE_RATE * BURST_SOUND_S * 4)
    half_period = SAMPLE_RATE // 2000
    for index, offset in enumerate(BURST_OFFSETS_S):
        first = int(offset * SAMPLE_RATE)
        for frame in range(int(BURST_S * SAMPLE_RATE)):
            value = burst_level(index) * (1 if frame // half_period % 2 == 0 else -1)
            struct.pack_into("<hh", frames, (first + frame) * 4, value, value)
    path = os.path.join(folder, "bursts.wav")
    with wave.open(path, "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(bytes(frames))
    return path


def play_from_sample_cache(server, path):
    """Plays `path` as a new stream that the server itself plays from its sample cache, as desktop
    event sounds are played, and waits for its end. Such a stream plays from the moment it
    exists, before any recorder can hear of it."""
    name = f"bursts-{uuid.uuid4().hex[:8]}"
    subprocess.run(["pactl", "--server", server, "upload-sample", path, name], check=True,
                   timeout=10)
    subprocess.run(["pactl", "--server", server, "play-sample", name], check=True, timeout=10)
    # The server's stream of the sample carries its name, and goes once the sample has played.
    cdp.wait_for(f"the end of the sample {name}", lambda: not any(
        stream["properties"].get("media.name") == name for stream in playback_streams(server)),
        BURST_SOUND_S + 20)
    subprocess.run(["pactl", "--server", server, "remove-sample", name], timeout=10)


def play_new_sound(server, path):
    """Plays `path` as a new stream of a player process on `server` and waits for its end; answers
    the wall-clock instant (s) at which the player reported that its stream started playing."""
    player = subprocess.Popen(["paplay", "--server", server, "--verbose", path],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                              start_new_session=True)
    started = []

    def watch():
        for line in player.stderr:
            if not started and "Stream started" in line:
                started.append(time.time())

    watcher = threading.Thread(target=watch, daemon=True)
    watcher.start()
    try:
        player.wait(BURST_SOUND_S + 20)
    finally:
        player.kill()
        player.wait()
    watcher.join(5)
    if not started:
        raise AssertionError("the player never reported its stream started")
    return started[0]


def unreceived_bursts(arrivals, every_arrival):
    """The offsets of the bursts that the page could have received but did not. The page is sent
    nothing while it has not acknowledged the previous chunk, and the sound meanwhile is dropped:
    a burst is only missed if a chunk reached the page while the burst was due there, which the
    bursts that did arrive tell."""
    if not arrivals:
        return list(BURST_OFFSETS_S)
    starts = sorted(at - offset * 1000 for offset, at in arrivals.items())
    start = starts[len(starts) // 2]  # of the sound, as the page hears it
    margin = 30  # ms; arrivals wander by about as much
    missed = []
    for offset in BURST_OFFSETS_S:
        due = (start + offset * 1000 + margin, start + (offset + BURST_S) * 1000 - margin)
        if offset not in arrivals and any(due[0] <= at <= due[1] for at in every_arrival):
            missed.append(offset)
    return missed


def burst_arrivals(loud):
    """When each burst first arrived, by its offset in the sound; a burst that never arrived is
    missing. `loud` holds [arrival, loudest sample] of the loud chunks of one sound."""
    arrivals = {}
    for index, offset in enumerate(BURST_OFFSETS_S):
        times = [at for at, level in loud if abs(level - burst_level(index)) < 500]
        if times:
            arrivals[offset] = min(times)
    return arrivals


def chunks_after_now(page, count=3):
    """Waits until `count` more chunks have reached the page: what was played before now has been
    captured and handed over."""
    seen = page.evaluate("audio.chunks")
    cdp.wait_for(f"{count} more chunks at the page",
                 lambda: page.evaluate("audio.chunks") >= seen + count, 10)


# Bytes of captured sound a second: 48,000 frames of two 16-bit samples.
BYTES_A_SECOND = 48000 * 2 * 2


def loudest_over(page, seconds):
    """The loudest sample of the next `seconds` of sound the capture hands the page: a measure
    of so much captured sound, however long a loaded machine takes to deliver it."""
    page.evaluate("audio.loudest = 0; audio.bytes = 0; true")
    cdp.wait_for(f"{seconds} s of captured sound at the page",
                 lambda: page.evaluate("audio.bytes") >= seconds * BYTES_A_SECOND, 30)
    return page.evaluate("audio.loudest")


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
        chunks_after_now(page)
        expect(loudest_over(page, 1.5), 0, "loudest sample while the call page plays")

        # Another process plays beside it: that sound is captured.
        folder = tempfile.mkdtemp(prefix="teamloft-audio-tone-")
        player = subprocess.Popen(
            ["pacat", "--server", server, "--playback", "--raw", "--format=s16le",
             "--rate=48000", "--channels=2", write_tone(folder, 4)], start_new_session=True)
        try:
            cdp.wait_for("the other process's stream playing", lambda: any(
                not stream["corked"] and stream["properties"].get("application.process.id") ==
                str(player.pid) for stream in playback_streams(server)), 10)
            chunks_after_now(page)
            loudest = loudest_over(page, 1.5)
            expect(loudest > LOUD, True, f"another process's tone heard (loudest {loudest})")
        finally:
            player.terminate()
            player.wait(10)
            shutil.rmtree(folder, ignore_errors=True)

        expect(call_command(page, "screen_audio_stop", {"session": capture}), None, "stop")
        cdp.wait_for("the end of the audio", lambda: page.evaluate("audio.ended"), 10)
        page.close()


def start_shared_audio(folders, server, title):
    """The client with its sound going to `server`, sharing the window titled `title` with computer
    audio; answers the call page."""
    session = folders.start(extra_env={"PULSE_SERVER": server})
    page = open_call_page(session)
    capture = str(uuid.uuid4())
    started = start_capture(page, str(uuid.uuid4()), capture, title)
    expect(started.get("reply", started), None, "screen share reply")
    # The share's frames are acknowledged now and then, so that it outlives the capture's
    # watchdog however many sounds are played.
    page.evaluate("window.keepShare = setInterval(() => window.desktop.invoke("
                  f"'screen_capture_ack', {{session: {json.dumps(capture)}, frame: false}}).catch(() => {{}}),"
                  " 1000); true")
    reply = page.evaluate(START_AUDIO.replace("SESSION", json.dumps(capture)), 20)
    expect(reply, {"reply": 48000}, "computer audio reply")
    return page


def every_burst_of_a_new_sound_arrives(setup):
    # Nothing but the client records from the server, so nothing else asks the output for low
    # latency. Each round plays the bursts as a new sound.
    title = f"audio-e2e-{uuid.uuid4().hex[:8]}"
    folder = tempfile.mkdtemp(prefix="teamloft-audio-bursts-")
    try:
        with sound_server() as server, Folders(setup) as folders, red_window(title):
            page = start_shared_audio(folders, server, title)
            sound = write_bursts(folder)
            missed = []
            players = (play_new_sound, play_from_sample_cache) * 2
            for round_number, play in enumerate(players, 1):
                page.evaluate("audio.loud = []; audio.arrivals = []; true")
                play(server, sound)
                # The sound has ended: once more chunks came, the last of it has been handed on.
                chunks_after_now(page, 10)
                heard = page.evaluate("({loud: audio.loud, arrivals: audio.arrivals})")
                lost = unreceived_bursts(burst_arrivals(heard["loud"]), heard["arrivals"])
                if lost:
                    missed.append(f"sound {round_number} ({play.__name__}) lost the bursts at "
                                  f"{lost} s")
            expect(missed, [], "bursts of new sounds that never reached the page")
            page.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


class StreamWatch:
    """The playback streams of `server` as `pactl subscribe` reports them: which are there, and
    the wall-clock moment (s) each one was reported gone."""

    def __init__(self, server):
        self.lock = threading.Lock()
        self.live = set()
        self.gone = {}
        self.process = subprocess.Popen(
            ["stdbuf", "-oL", "pactl", "--server", server, "subscribe"], stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stdout:
            words = line.split()
            # Event 'new' on sink-input #12
            if len(words) != 5 or words[3] != "sink-input":
                continue
            index, kind = words[4], words[1].strip("'")
            with self.lock:
                if kind == "new":
                    self.live.add(index)
                elif kind == "remove":
                    self.live.discard(index)
                    self.gone[index] = time.time()

    def streams(self):
        with self.lock:
            return set(self.live)

    def gone_at(self, index):
        with self.lock:
            return self.gone.get(index)

    def close(self):
        self.process.terminate()
        self.process.wait(10)
        self.reader.join(5)


def loudest_recorded(server, sink, seconds):
    """The loudest sample of what `sink` plays over the next `seconds`, as its monitor hears it,
    and how many seconds of sound the monitor gave."""
    recorder = subprocess.Popen(
        ["parec", "--server", server, "-d", f"{sink}.monitor", "--raw", "--format=s16le",
         "--rate=48000", "--channels=2"], stdout=subprocess.PIPE,
        stderr=subprocess.DEVNULL, start_new_session=True)
    recorded = bytearray()
    reader = threading.Thread(target=lambda: recorded.extend(recorder.stdout.read()), daemon=True)
    reader.start()
    time.sleep(seconds)
    recorder.terminate()
    recorder.wait(10)
    reader.join(5)
    # A null sink that plays nothing hands its monitor little, and late: what came is all there
    # is to judge by.
    samples = struct.unpack(f"<{len(recorded) // 2}h", bytes(recorded[:len(recorded) // 2 * 2]))
    return max((abs(sample) for sample in samples), default=0), len(samples) / 2 / SAMPLE_RATE


RING = """
(async (rings) => {
  const answers = [];
  for (let i = 0; i < rings; i++) {
    answers.push(await window.desktop.invoke("direct_call_alert", {ringing: true, caller: "Ringer"})
      .then((v) => v, (e) => ({rejected: e})));
  }
  return answers;
})(RINGS)
"""

# The stop's answer with the wall-clock moment (ms) the page had it.
STOP = """
window.desktop.invoke("direct_call_alert", {ringing: false, caller: ""})
  .then((v) => ({reply: v, at: performance.timeOrigin + performance.now()}), (e) => ({rejected: e}))
"""

STOP_BOUND_MS = 100
# Well after the bound, and as long as the ringtone, so that one still playing is heard.
RECORD_FROM_S = 0.3
RECORD_S = 2.5


def a_stop_silences_the_ringtone_at_once(setup):
    stopped_answer = {"ringing": False, "soundStarted": False, "notificationShown": False}
    with sound_server() as server, Folders(setup) as folders:
        watch = StreamWatch(server)
        try:
            session = folders.start(extra_env={"PULSE_SERVER": server})
            late = []
            for rings, sequence in ((1, "ring, stop"), (2, "ring, ring, stop")):
                cdp.wait_for("no stream before the rings", lambda: not watch.streams(), 10)
                answers = session.evaluate(RING.replace("RINGS", str(rings)), 30)
                expect([answer.get("soundStarted") for answer in answers], [True] * rings,
                       f"{sequence}: ringtone started ({answers})")
                ringing = cdp.wait_for(f"{sequence}: the ringtone's stream reported",
                                       lambda: watch.streams(), 10)
                expect(len(ringing), 1, f"{sequence}: streams while ringing")
                stop = session.evaluate(STOP)
                expect(stop.get("reply"), stopped_answer, f"{sequence}: stop answer")
                stopped = stop["at"] / 1000
                time.sleep(max(0.0, stopped + RECORD_FROM_S - time.time()))
                loudest, heard_s = loudest_recorded(server, "e2e_sink", RECORD_S)
                gone = cdp.wait_for(f"{sequence}: the ringtone's stream gone",
                                    lambda: watch.gone_at(next(iter(ringing))), 10)
                stayed_ms = (gone - stopped) * 1000
                print(f"{sequence}: the stream stayed {stayed_ms:.0f} ms after the stop's "
                      f"answer; loudest sample of the {heard_s:.2f} s recorded from "
                      f"{RECORD_FROM_S} s after it: {loudest}")
                if stayed_ms > STOP_BOUND_MS or loudest > 0:
                    late.append(f"{sequence}: stream stayed {stayed_ms:.0f} ms, loudest "
                                f"{loudest}")
            expect(late, [], f"ringtones heard after the stop (bound {STOP_BOUND_MS} ms)")
            expect(invoke(session, "direct_call_alert", '{ringing: false, caller: ""}'),
                   stopped_answer, "a stop with nothing playing")
            # A quit while the ringtone plays ends the player's loop with the process.
            answers = session.evaluate(RING.replace("RINGS", "1"), 30)
            expect(answers[0].get("soundStarted"), True, f"ringtone started ({answers})")
            ringing = cdp.wait_for("the last ringtone's stream reported", watch.streams, 10)
            session.process.send_signal(signal.SIGTERM)
            expect(session.process.wait(20), 0, "exit code of a quit while ringing")
            cdp.wait_for("the last ringtone's stream gone",
                         lambda: watch.gone_at(next(iter(ringing))), 10)
        finally:
            watch.close()


GROUPS = {
    "sandbox": [a_sandboxed_call_page_is_not_in_the_computer_audio],
    "bursts": [every_burst_of_a_new_sound_arrives],
    "ringtone": [a_stop_silences_the_ringtone_at_once],
}


if __name__ == "__main__":
    sys.exit(run_group(GROUPS))
