"""Measures the client's start: from the moment the process is started until the load event of
the page in `main`, as a median over several starts, each in fresh private folders. The page
tells the wall-clock time of its load event (performance.timeOrigin is wall-clock based). Needs
X: run under scripts/with-test-services.sh.

    /usr/bin/python3 bench/e2e/client_startup_bench.py <teamloft> [starts]
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
import cdp  # noqa: E402
import client_e2e  # noqa: E402

LOAD_EVENT_TIME = """
new Promise((resolve) => {
  const poll = () => {
    const entry = performance.getEntriesByType("navigation")[0];
    if (entry && entry.loadEventEnd > 0) resolve(performance.timeOrigin + entry.loadEventEnd);
    else setTimeout(poll, 10);
  };
  poll();
})
"""


def one_start(setup):
    with client_e2e.Folders(setup) as folders:
        started = time.time()
        session = folders.start()
        loaded_ms = session.evaluate(LOAD_EVENT_TIME, 30)
        return loaded_ms - started * 1000


def main():
    setup = client_e2e.Setup(sys.argv[1], "")
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    times = [one_start(setup) for _ in range(starts)]
    print("start to load event of main (ms): " + ", ".join(f"{t:.0f}" for t in times))
    print(f"median over {starts} starts: {statistics.median(times):.0f} ms")


if __name__ == "__main__":
    cdp.run_benchmark(main)
