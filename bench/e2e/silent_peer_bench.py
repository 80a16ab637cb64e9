"""Measures how long a capture start (from a call window) and the saved device names (from
main) take to answer while desktop alerts pile up behind a notification server that never
answers: 40 message alerts and 8 rings raised just before, main unfocused. The same commands
with no alert raised are the idle figure. Rounds alternate between the programs given, each in
fresh private folders; medians with ranges. Needs X with a window manager and PulseAudio: run
under scripts/with-test-services.sh, alone.

    /usr/bin/python3 bench/e2e/silent_peer_bench.py <rounds> <teamloft> [<teamloft> ...]
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
import client_e2e  # noqa: E402
import silent_peer_e2e  # noqa: E402

SETTINGS = {"idle": (0, 0), "behind 40 alerts and 8 rings": (
    silent_peer_e2e.MESSAGE_ALERTS, silent_peer_e2e.RINGING_ALERTS)}


def report(program, setting, command, times):
    text = ", ".join(f"{t:.0f}" for t in times)
    print(f"{program} | {setting} | {command} (ms): median {statistics.median(times):.0f}, "
          f"range {min(times):.0f}-{max(times):.0f} [{text}]", flush=True)


def main():
    rounds = int(sys.argv[1])
    programs = sys.argv[2:]
    times = {}
    for _ in range(rounds):
        for program in programs:
            for setting, (messages, rings) in SETTINGS.items():
                outcome = silent_peer_e2e.commands_behind_silent_alerts(
                    client_e2e.Setup(program, ""), messages, rings)
                for command in ("capture", "device_names"):
                    times.setdefault((program, setting, command), []).append(
                        outcome[command]["ms"])
    for (program, setting, command), values in times.items():
        report(program, setting, command, values)
    return 0


if __name__ == "__main__":
    sys.exit(main())
