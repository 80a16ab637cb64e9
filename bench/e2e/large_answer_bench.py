"""Measures what large service answers cost the client: for answers of empty objects
("[{},{},...]") of several sizes, one at a time and three at once, the client process's memory
before, at its peak and two seconds after the answers, and the longest stall the page sees while
they are under way (the longest gap between the replies of a cheap command that the page calls
in a loop: each reply passes the main thread and the page's own thread); the same for one answer
of the largest size that is a single text; then the same stall while the organization event
stream delivers one large message. A fresh client per row, signed in to a local fake service.
Needs X: run under scripts/with-test-services.sh.

    /usr/bin/python3 bench/e2e/large_answer_bench.py <teamloft> [MiB ...]
"""

import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
import cdp  # noqa: E402
import collaboration_e2e  # noqa: E402
from client_e2e import Folders, Setup  # noqa: E402

ORG = "0f8fad5b-d9cb-469f-a165-70867728950e"
ROUTE = re.compile(r"^/organizations/[^/]+/crm/records\?q=(objects|text)(\d+)$")

# Calls a cheap command in a loop while `count` large requests run; the longest gap between two
# of its replies is the stall the page saw.
MEASURE = """
(async () => {
  let longest = 0;
  let last = performance.now();
  let running = true;
  const probe = (async () => {
    while (running) {
      await window.desktop.invoke("plugin:deep-link|get_current", {});
      const now = performance.now();
      longest = Math.max(longest, now - last);
      last = now;
    }
  })();
  const start = performance.now();
  const answers = await Promise.all(Array.from({length: COUNT}, () =>
      window.desktop.invoke("shared_request", {method: "GET", path: "PATH"}).then(
          (v) => Array.isArray(v) ? "array of " + v.length + ", first " + typeof v[0] : typeof v,
          (e) => "rejected: " + String(e))));
  const took = performance.now() - start;
  running = false;
  await probe;
  return {answers, took, longest};
})()
"""


# The probe of MEASURE on its own, started and stopped around something the page does not ask for.
START_PROBE = """
(() => {
  window.probe = {longest: 0, running: true};
  let last = performance.now();
  window.probe.done = (async () => {
    while (probe.running) {
      await window.desktop.invoke("plugin:deep-link|get_current", {});
      const now = performance.now();
      probe.longest = Math.max(probe.longest, now - last);
      last = now;
    }
  })();
  return true;
})()
"""
STOP_PROBE = "(async () => { probe.running = false; await probe.done; return probe.longest; })()"


class LargeAnswerService(collaboration_e2e.FakeService):
    """The fake service, with a records route whose answer is SIZE bytes of empty objects, or an
    array holding one text of about SIZE bytes."""

    def __init__(self, opened_file):
        super().__init__(opened_file)
        self.bodies = {}

    def body(self, kind, size):
        if (kind, size) not in self.bodies:
            if kind == "objects":
                count = max(1, (size - 2 + 1) // 3)
                text = "[" + ",".join(["{}"] * count) + "]"
            else:
                text = '["' + "x" * (size - 4) + '"]'
            self.bodies[(kind, size)] = text.encode()
        return self.bodies[(kind, size)]

    def handle(self, handler):
        match = ROUTE.match(handler.path)
        if not match:
            super().handle(handler)
            return
        data = self.body(match.group(1), int(match.group(2)))
        handler.send_response(200)
        handler.send_header("Content-Type", "application/json")
        handler.send_header("Content-Length", str(len(data)))
        handler.end_headers()
        handler.wfile.write(data)


def memory_mb(pid):
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "VmHWM"):
                fields[name] = int(value.split()[0]) // 1024
    return fields


def one_row(setup, mib, count, kind="objects"):
    size = mib << 20
    with Folders(setup) as folders:
        opened = collaboration_e2e.install_browser_double(folders)
        service = LargeAnswerService(opened)
        service.thread.start()
        try:
            service.body(kind, size)
            session = collaboration_e2e.signed_in_session(folders, service)
            pid = session.process.pid
            time.sleep(1)
            before = memory_mb(pid)["VmRSS"]
            path = f"/organizations/{ORG}/crm/records?q={kind}{size}"
            result = session.evaluate(
                MEASURE.replace("COUNT", str(count)).replace("PATH", path), 300)
            time.sleep(2)
            after = memory_mb(pid)
            return {"before": before, "peak": after["VmHWM"], "kept": after["VmRSS"], **result}
        finally:
            service.server.shutdown()
            service.server.server_close()


def event_row(setup, mib):
    """The page's longest stall while one event message of `mib` MiB arrives, and whether the
    message reached the page."""
    with Folders(setup) as folders:
        service = LargeAnswerService(collaboration_e2e.install_browser_double(folders))
        service.thread.start()
        try:
            session = collaboration_e2e.signed_in_session(folders, service)
            session.evaluate(collaboration_e2e.LISTEN_TO_COLLABORATION_EVENTS)
            collaboration_e2e.invoke_within(session, "shared_select_organization",
                                            json.dumps({"org": ORG}))
            socket = cdp.wait_for("the event socket", lambda: service.sockets
                                  and service.sockets[0].received and service.sockets[0], 15)
            session.evaluate(START_PROBE)
            time.sleep(0.5)
            pad = (mib << 20) - len('{"type":"big","pad":""}')
            try:
                socket.push_text('{"type":"big","pad":"' + "x" * pad + '"}')
                socket.push_text('{"type":"after"}')
            except OSError:
                pass  # a client that refuses the message ends the connection while it is sent
            cdp.wait_for("the message after it", lambda: session.evaluate(
                'heard.some((e) => e.type === "after" || e.type === "disconnected")'), 120)
            time.sleep(0.5)
            longest = session.evaluate(STOP_PROBE, 60)
            got = session.evaluate('heard.map((e) => e.type).join(" ")')
            return longest, got
        finally:
            service.server.shutdown()
            service.server.server_close()


def main():
    setup = Setup(sys.argv[1], "")
    sizes = [int(arg) for arg in sys.argv[2:]] or [1, 16, 60]
    print("answer                | client MB before | peak | kept 2 s later | longest stall ms | "
          "answer took ms | page got")
    rows = [(1, mib, "objects") for mib in sizes] + [(3, sizes[-1], "objects")]
    rows += [(1, sizes[-1], "text")]
    for count, mib, kind in rows:
        row = one_row(setup, mib, count, kind)
        got = sorted(set(row["answers"]))
        print(f"{count} x {mib:3d} MiB {kind:7s} | {row['before']:16d} | {row['peak']:4d} | "
              f"{row['kept']:14d} | {row['longest']:16.0f} | {row['took']:14.0f} | "
              f"{json.dumps(got)[:70]}")
    print("event message | longest stall ms | events the page heard")
    for mib in (1, 16):
        longest, got = event_row(setup, mib)
        print(f"{mib:6d} MiB   | {longest:16.0f} | {got}")


if __name__ == "__main__":
    cdp.run_benchmark(main)
