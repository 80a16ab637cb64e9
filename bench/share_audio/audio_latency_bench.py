"""Computer audio's delay from play to page, beside `parec --latency-msec=20` recording the same
output at the same time.

    /usr/bin/python3 audio_latency_bench.py <teamloft> [sounds]

A call page of the client shares a window with computer audio from a sound server of its own and
acknowledges every chunk as it arrives. Each sound (6 by default) is the burst sound of the
end-to-end test, played by paplay as a new stream. A burst counts as played at the instant paplay
reports that its stream started plus the burst's offset; its arrival is the first chunk (page) or
read (parec) that holds it. First the client records alone (bursts that arrive of those played),
then beside parec (both delays, and the client's minus parec's for each burst heard by both), and
the time between chunks at the page.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
import audio_e2e  # noqa: E402
from capture_e2e import red_window  # noqa: E402
from client_e2e import Folders, Setup  # noqa: E402


def parec_reads(server, loud):
    """parec at 20 ms on the server's default source; appends [arrival ms, loudest] per loud
    read to `loud`. Answers the process."""
    recorder = subprocess.Popen(["parec", "--server", server, "--latency-msec=20", "--raw",
                                 "--format=s16le", "--rate=48000", "--channels=2"],
                                stdout=subprocess.PIPE)

    def read():
        while True:
            data = recorder.stdout.read1(65536)
            if not data:
                return
            arrived = time.time() * 1000
            samples = memoryview(data[:len(data) // 2 * 2]).cast("h")
            loudest = max((abs(s) for s in samples), default=0)
            if loudest > audio_e2e.QUIET:
                loud.append([arrived, loudest])

    threading.Thread(target=read, daemon=True).start()
    return recorder


def delays(loud, started):
    return {offset: at - (started + offset) * 1000
            for offset, at in audio_e2e.burst_arrivals(loud).items()}


def spread(values):
    if not values:
        return "none"
    return (f"median {statistics.median(values):6.1f} ms, range {min(values):6.1f} .. "
            f"{max(values):6.1f} ms, N={len(values)}")


def main():
    program = sys.argv[1]
    sounds = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    setup = Setup(program, "")
    title = f"audio-bench-{uuid.uuid4().hex[:8]}"
    folder = tempfile.mkdtemp(prefix="teamloft-audio-bench-")
    with audio_e2e.sound_server() as server, Folders(setup) as folders, red_window(title):
        page = audio_e2e.start_shared_audio(folders, server, title)
        sound = audio_e2e.write_bursts(folder)
        alone = []
        for _ in range(sounds):
            page.evaluate("audio.loud = []; true")
            started = audio_e2e.play_new_sound(server, sound)
            time.sleep(0.5)
            alone.append(delays(page.evaluate("audio.loud"), started))
        client, parec, difference = [], [], []
        parec_loud = []
        recorder = parec_reads(server, parec_loud)
        time.sleep(1)
        try:
            for _ in range(sounds):
                page.evaluate("audio.loud = []; true")
                parec_loud.clear()
                started = audio_e2e.play_new_sound(server, sound)
                time.sleep(0.5)
                mine = delays(page.evaluate("audio.loud"), started)
                theirs = delays(list(parec_loud), started)
                client += mine.values()
                parec += theirs.values()
                difference += [mine[o] - theirs[o] for o in mine if o in theirs]
        finally:
            recorder.terminate()
            recorder.wait(10)
        arrivals = page.evaluate("audio.arrivals")
        page.close()
    gaps = [later - earlier for earlier, later in zip(arrivals, arrivals[1:])]
    played = sounds * len(audio_e2e.BURST_OFFSETS_S)
    print(f"client alone: {sum(len(d) for d in alone)} of {played} bursts arrived; "
          f"0.1 s bursts: {sum(0.1 in d for d in alone)} of {sounds}")
    print(f"client alone, play to page:  {spread([v for d in alone for v in d.values()])}")
    print(f"beside parec, client:        {spread(client)}")
    print(f"beside parec, parec 20 ms:   {spread(parec)}")
    print(f"client minus parec per burst: {spread(difference)}")
    # Sound is dropped while a chunk waits for its acknowledgement: gaps longer than the server's
    # blocks (10 ms) mean lost chunks, and a burst whose start was lost arrives late.
    print(f"between chunks at the page:   {spread(gaps)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
