"""Measures how long the client takes to end after "Quit Teamloft" in its tray menu, in two
settings: idle, and while a window share with computer audio, the organization's event stream,
the release announcements, presence and a held service request all run; and how long it takes
after SIGTERM: idle, while presence reads the session's lock from a system bus that never
answers, and the same behind 40 message alerts that a notification server never answers (main
unfocused). The time runs from the key press or the signal until the process has ended;
medians over several quits, each in fresh private folders, the settings taking turns. A quit that has not ended after 20 s counts as not ending. Needs X, a
tray host, the keyring and PulseAudio: run under scripts/with-test-services.sh, alone.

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
import json  # noqa: E402

import capture_e2e  # noqa: E402
import cdp  # noqa: E402
import client_e2e  # noqa: E402
import collaboration_e2e  # noqa: E402
import desktop_e2e  # noqa: E402
import quit_e2e  # noqa: E402
from desktop_bus import DesktopBus  # noqa: E402
from silent_peers import StalledBus  # noqa: E402

LIMIT_S = 20


def ended_after(session, pressed):
    try:
        session.process.wait(LIMIT_S)
    except subprocess.TimeoutExpired:
        return None
    return time.monotonic() - pressed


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
        return ended_after(session, quit_e2e.quit_from_the_tray(session))


def one_sigterm(setup):
    """Seconds from SIGTERM to the end of an idle instance, or None."""
    with client_e2e.Folders(setup) as folders:
        session = folders.start()
        client_e2e.shown_main_window(session)
        return ended_after(session, quit_e2e.send_sigterm(session))


def one_sigterm_beside_silent_peers(setup, alerts):
    """SIGTERM while the heartbeat reads the lock from a stalled system bus; with `alerts`, also
    behind 40 message alerts that the notification server never answers. (A signal: the desktop
    bus of the silent server also takes the tray icon, away from the tray host.)"""
    with client_e2e.Folders(setup) as folders, StalledBus() as bus, \
            DesktopBus(answer_notifications=False) as desktop, \
            desktop_e2e.other_application() as other:
        env = {"DBUS_SESSION_BUS_ADDRESS": desktop.address} if alerts else {}
        began = time.monotonic()
        session, _ = quit_e2e.start_beside_a_stalled_bus(folders, bus, env)
        client_e2e.shown_main_window(session)
        if alerts:
            desktop_e2e.activate(other)
            for _ in range(40):
                client_e2e.invoke(session, "desktop_attention", json.dumps({"kind": "message"}))
        quit_e2e.wait_for_the_heartbeats_read(bus, began)
        return ended_after(session, quit_e2e.send_sigterm(session))


def report(name, times):
    ended = [t * 1000 for t in times if t is not None]
    text = ", ".join("did not end" if t is None else f"{t * 1000:.0f}" for t in times)
    median = f"{statistics.median(ended):.0f} ms" if len(ended) == len(times) else "did not end"
    print(f"{name} (ms): {text}; median {median}")


def main():
    setup = client_e2e.Setup(sys.argv[1], "")
    quits = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    settings = {
        "idle quit": lambda: one_quit(setup, busy=False),
        "quit with everything running": lambda: one_quit(setup, busy=True),
        "idle SIGTERM": lambda: one_sigterm(setup),
        "SIGTERM during a lock read from a stalled system bus":
            lambda: one_sigterm_beside_silent_peers(setup, alerts=False),
        "SIGTERM during that read behind 40 unanswered alerts":
            lambda: one_sigterm_beside_silent_peers(setup, alerts=True),
    }
    times = {name: [] for name in settings}
    with client_e2e.tray_host():
        for _ in range(quits):
            for name, quit in settings.items():
                times[name].append(quit())
    for name, taken in times.items():
        report(name, taken)


if __name__ == "__main__":
    cdp.run_benchmark(main)
