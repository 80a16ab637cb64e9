"""The client's start and memory beside a bare Qt WebEngine program that shows the same dist/
files (bench/qt/bare_webengine.cpp). The two are started in turn on one display, each in fresh
private folders; for each pair the bench takes the time from process start to the load event of
the page, and the proportional set size (PSS) of the whole process tree once loaded. It prints
the medians and the median of the pairwise ratios. Needs X: run under
scripts/with-test-services.sh.

    /usr/bin/python3 bench/e2e/startup_floor_bench.py <teamloft> <bare_webengine> <dist> [pairs]
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
import cdp  # noqa: E402
import client_e2e  # noqa: E402
from client_startup_bench import LOAD_EVENT_TIME  # noqa: E402


def process_tree(pid):
    """`pid` and every process below it."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    tree, todo = [], [pid]
    while todo:
        current = todo.pop()
        tree.append(current)
        todo.extend(children.get(current, []))
    return tree


def tree_pss_kib(pid):
    total = 0
    for member in process_tree(pid):
        try:
            with open(f"/proc/{member}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def measure(start):
    """(milliseconds to the load event, PSS in MiB once loaded) of one start."""
    started = time.time()
    session = start()
    loaded_ms = session.evaluate(LOAD_EVENT_TIME, 30) - started * 1000
    # Let the page settle before reading memory, the same for both programs.
    time.sleep(1.0)
    pss_mib = tree_pss_kib(session.process.pid) / 1024
    return session, loaded_ms, pss_mib


def client_once(setup):
    with client_e2e.Folders(setup) as folders:
        return measure(folders.start)[1:]


def bare_once(program, dist):
    with client_e2e.Folders(client_e2e.Setup(program, "")) as folders:
        def start():
            session = cdp.ShellSession([program, dist], folders.env, bridge=False)
            folders.sessions.append(session)
            return session
        return measure(start)[1:]


def report(what, unit, client, bare):
    ratios = [a / b for a, b in zip(client, bare)]
    print(f"{what}: client {statistics.median(client):.0f} {unit}, "
          f"bare {statistics.median(bare):.0f} {unit}, "
          f"median of pairwise ratios {statistics.median(ratios):.3f}x "
          f"(min {min(ratios):.3f}x, max {max(ratios):.3f}x)")


def main():
    client_program, bare_program, dist = sys.argv[1:4]
    pairs = int(sys.argv[4]) if len(sys.argv) > 4 else 7
    setup = client_e2e.Setup(client_program, "")
    client, bare = [], []
    for _ in range(pairs):
        client.append(client_once(setup))
        bare.append(bare_once(bare_program, dist))
    report("start to load event", "ms", [c[0] for c in client], [b[0] for b in bare])
    report("PSS of the process tree", "MiB", [c[1] for c in client], [b[1] for b in bare])


if __name__ == "__main__":
    cdp.run_benchmark(main)
