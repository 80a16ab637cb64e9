"""Measures the client's start: from the moment the process is started until the load event of
the page in `main`, as a median over several starts, each in fresh private folders; side by
side with starts beside a system bus that accepts connections and never answers, the two kinds
taking turns. The page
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
from silent_peers import StalledBus  # noqa: E402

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


def one_start(setup, env=None):
    with client_e2e.Folders(setup) as folders:
        started = time.time()
        session = folders.start(extra_env=env)
        loaded_ms = session.evaluate(LOAD_EVENT_TIME, 30)
        return loaded_ms - started * 1000


def one_start_beside_a_stalled_bus(setup):
    with StalledBus() as bus:
        return one_start(setup, {"DBUS_SYSTEM_BUS_ADDRESS": bus.address})


def main():
    setup = client_e2e.Setup(sys.argv[1], "")
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    times = {"": [], " beside a stalled system bus": []}
    for _ in range(starts):
        times[""].append(one_start(setup))
        times[" beside a stalled system bus"].append(one_start_beside_a_stalled_bus(setup))
    for name, taken in times.items():
        print(f"start to load event of main{name} (ms): " + ", ".join(f"{t:.0f}" for t in taken))
        print(f"median over {starts} starts{name}: {statistics.median(taken):.0f} ms "
              f"(range {min(taken):.0f}-{max(taken):.0f})")


if __name__ == "__main__":
    cdp.run_benchmark(main)
