"""Measures how long the page's calls wait while the organization event stream delivers a burst:
a signed-in client with an organization selected, a local fake service that pushes COUNT small
messages at once on the event socket, and a page that calls a cheap command in a loop meanwhile.
For each burst it prints the calls' answer times while the burst reached the page (longest,
median, 99th percentile), the same before the burst, how long the page took to hear the whole
burst, the longest gap of the page's own timer loop, and whether every message arrived once and
in order. One client; the bursts follow each other. Needs X: run under
scripts/with-test-services.sh.

    /usr/bin/python3 bench/e2e/event_burst_bench.py <teamloft> [bursts] [count]
"""

import json
import os
import statistics
import sys
import time

from websocket import ABNF

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
import cdp  # noqa: E402
import collaboration_e2e  # noqa: E402
from client_e2e import Folders, Setup  # noqa: E402

ORG = "0f8fad5b-d9cb-469f-a165-70867728950e"

# Counts the burst's messages as they arrive and notes any out of order; the stream's own
# events ("reconnecting") are left out.
LISTEN = """
(async () => {
  window.burst = {heard: 0, misplaced: 0, first: 0, last: 0};
  await window.desktop.listen("collaboration-event", (e) => {
    if (e.payload.type !== "burst") return;
    const now = performance.now();
    if (burst.heard === 0) burst.first = now;
    if (e.payload.n !== burst.heard || e.payload.organizationId !== "ORG") burst.misplaced++;
    burst.heard++;
    burst.last = now;
  });
  return true;
})()
""".replace("ORG", ORG)

# A cheap command called in a loop, each call's start and answer time kept, and a zero-delay
# timer loop whose longest gap is the page's own lag.
START = """
(() => {
  Object.assign(burst, {heard: 0, misplaced: 0, first: 0, last: 0});
  window.probe = {calls: [], gap: 0, running: true};
  probe.done = (async () => {
    while (probe.running) {
      const start = performance.now();
      await window.desktop.invoke("plugin:deep-link|get_current", {});
      probe.calls.push([start, performance.now() - start]);
    }
  })();
  let previous = performance.now();
  const tick = () => {
    const now = performance.now();
    probe.gap = Math.max(probe.gap, now - previous);
    previous = now;
    if (probe.running) setTimeout(tick, 0);
  };
  setTimeout(tick, 0);
  return true;
})()
"""

STOP = """
(async () => {
  probe.running = false;
  await probe.done;
  const during = probe.calls.filter(([start, took]) => start + took >= burst.first &&
                                                       start <= burst.last).map(([, t]) => t);
  const before = probe.calls.filter(([start, took]) => start + took < burst.first)
                            .map(([, t]) => t);
  return {during, before, gap: probe.gap, heard: burst.heard, misplaced: burst.misplaced,
          took: burst.last - burst.first};
})()
"""


def burst_frames(count):
    """COUNT text frames of about 80 bytes each, as one block of bytes."""
    frames = []
    for n in range(count):
        text = json.dumps({"type": "burst", "n": n, "channel": "general", "text": "x" * 32})
        frames.append(ABNF(1, 0, 0, 0, ABNF.OPCODE_TEXT, 0, text.encode()).format())
    return b"".join(frames)


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def one_burst(session, socket, frames, count):
    session.evaluate(START)
    time.sleep(0.3)
    with socket.send_lock:
        socket.connection.sendall(frames)
    cdp.wait_for("the whole burst", lambda: session.evaluate("burst.heard") >= count, 120)
    time.sleep(0.3)
    return session.evaluate(STOP, 60)


def main():
    setup = Setup(sys.argv[1], "")
    bursts = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 100_000
    frames = burst_frames(count)
    rows = []
    with Folders(setup) as folders:
        service = collaboration_e2e.FakeService(collaboration_e2e.install_browser_double(folders))
        service.thread.start()
        try:
            session = collaboration_e2e.signed_in_session(folders, service)
            session.evaluate(LISTEN)
            collaboration_e2e.invoke_within(session, "shared_select_organization",
                                            json.dumps({"org": ORG}))
            socket = cdp.wait_for("the event socket", lambda: service.sockets
                                  and service.sockets[0].received and service.sockets[0], 15)
            print(f"{count} messages a burst | calls during: longest ms, median, p99, n | "
                  "before: median ms | page heard all in ms | page timer gap ms | in order")
            for _ in range(bursts):
                row = one_burst(session, socket, frames, count)
                if not row["during"]:
                    raise cdp.DriverError("no page call overlapped the burst")
                rows.append(row)
                print(f"{'':22s} | {max(row['during']):12.1f} {statistics.median(row['during']):7.1f}"
                      f" {percentile(row['during'], 0.99):6.1f} {len(row['during']):5d} | "
                      f"{statistics.median(row['before']):17.2f} | {row['took']:17.0f} | "
                      f"{row['gap']:17.1f} | "
                      f"{row['heard'] == count and row['misplaced'] == 0}")
        finally:
            service.server.shutdown()
            service.server.server_close()
    longest = [max(row["during"]) for row in rows]
    took = [row["took"] for row in rows]
    print(f"median of {len(rows)} bursts: longest call {statistics.median(longest):.1f} ms "
          f"(range {min(longest):.1f}-{max(longest):.1f}), burst heard in "
          f"{statistics.median(took):.0f} ms (range {min(took):.0f}-{max(took):.0f})")
    return 0 if all(row["heard"] == count and row["misplaced"] == 0 for row in rows) else 1


if __name__ == "__main__":
    cdp.run_benchmark(main)
