"""Measures how long the client takes to end after "Quit Teamloft" in its tray menu: once when
idle, and once while a window share with computer audio, the organization's event stream, the
release announcements, presence and a held service request all run. The time runs from the menu
item's key press until the process has ended; medians over several quits, each in fresh private
folders. A quit that has not ended after 20 s counts as not ending. Needs X, a tray host, the
keyring and PulseAudio: run under scripts/with-test-services.sh, alone.

    /usr/bin/python3 bench/e2e/quit_bench.py <teamloft> <print_security_policy> [quits]
"""

import os
import statistics
import subprocess
import sys
import time
import uuid

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
import capture_e2e  # noqa: E402
import cdp  # noqa: E402
import client_e2e  # noqa: E402
import collaboration_e2e  # noqa: E402
import quit_e2e  # noqa: E402

LIMIT_S = 20


def one_quit(setup, busy):
    """Seconds from the quit's key press to the process's end, or None when it did not end."""
    title = f"quit-bench-{uuid.uuid4().hex[:8]}"
    with client_e2e.Folders(setup) as folders, quit_e2e.holding_service(
            collaboration_e2e.install_browser_double(folders)) as service, \
            capture_e2e.red_window(title):
        if busy:
            session = quit_e2e.start_everything(folders, service, title)
        else:
            session = folders.start()
        client_e2e.shown_main_window(session)
        pressed = quit_e2e.quit_from_the_tray(session)
        try:
            session.process.wait(LIMIT_S)
        except subprocess.TimeoutExpired:
            return None
        return time.monotonic() - pressed


def report(name, times):
    ended = [t * 1000 for t in times if t is not None]
    text = ", ".join("did not end" if t is None else f"{t * 1000:.0f}" for t in times)
    median = f"{statistics.median(ended):.0f} ms" if len(ended) == len(times) else "did not end"
    print(f"{name} (ms): {text}; median {median}")


def main():
    setup = client_e2e.Setup(sys.argv[1], "")
    quits = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    with client_e2e.tray_host():
        idle = [one_quit(setup, busy=False) for _ in range(quits)]
        busy = [one_quit(setup, busy=True) for _ in range(quits)]
    report("idle quit", idle)
    report("quit with everything running", busy)


if __name__ == "__main__":
    cdp.run_benchmark(main)
