"""Measures the Qt WebEngine shell's page bridge: one invoke round trip, and one 1 MiB byte
channel message from native code to the page. The page runs the iterations (timed with
performance.now()); this driver starts the test host, triggers them over DevTools and prints
medians. Given the bare program (bench/qt/bare_webengine.cpp), it measures the floor of each in
the same run, a bare QWebChannel call and a bare XMLHttpRequest of the same bytes from a scheme
handler, and prints the ratios. The message's time includes the command that sends it and, for
a new channel, the opening of its socket. Needs X: run under scripts/with-test-services.sh.

    /usr/bin/python3 bench/qt/qt_bridge_bench.py <shell_host> <dist-folder> [iterations]
        [bare_webengine]
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
import cdp  # noqa: E402

INVOKE_LOOP = """
(async () => {
  const times = [];
  let begin = 0;
  for (let i = 0; i < WARMUP + COUNT; ++i) {
    if (i === WARMUP) begin = performance.now();
    const start = performance.now();
    await window.desktop.invoke("test_echo", {i});
    if (i >= WARMUP) times.push(performance.now() - start);
  }
  // The page's clock is coarse (0.1 ms): the whole run's mean is the finer figure.
  return {times, mean: (performance.now() - begin) / COUNT};
})()
"""

# One message of SIZE bytes, from the command's call until the page holds the bytes. The end
# message that follows is not part of the time.
CHANNEL_LOOP = """
(async () => {
  const times = [];
  for (let i = 0; i < WARMUP + COUNT; ++i) {
    const elapsed = await new Promise((resolve, reject) => {
      let start = 0;
      let took = 0;
      const channel = new window.desktop.Channel((buffer) => {
        if (buffer.byteLength === SIZE) took = performance.now() - start;
        else if (buffer.byteLength === 0) resolve(took);
        else reject(new Error("unexpected size " + buffer.byteLength));
      });
      start = performance.now();
      window.desktop.invoke("test_channel", {channel, sizes: [SIZE]}).catch(reject);
    });
    if (i >= WARMUP) times.push(elapsed);
  }
  return {times, mean: times.reduce((a, b) => a + b, 0) / times.length};
})()
"""


BARE_CALL_LOOP = INVOKE_LOOP.replace(
    'await window.desktop.invoke("test_echo", {i});',
    "await new Promise((resolve) => window.bare.echo({i}, resolve));")

BARE_BYTES_LOOP = """
(async () => {
  const times = [];
  for (let i = 0; i < WARMUP + COUNT; ++i) {
    const elapsed = await new Promise((resolve, reject) => {
      const request = new XMLHttpRequest();
      request.open("GET", "app://localhost/bytes/SIZE");
      request.responseType = "arraybuffer";
      const start = performance.now();
      request.onload = () => request.response.byteLength === SIZE
          ? resolve(performance.now() - start) : reject(new Error("short answer"));
      request.onerror = () => reject(new Error("request failed"));
      request.send();
    });
    if (i >= WARMUP) times.push(elapsed);
  }
  return {times, mean: times.reduce((a, b) => a + b, 0) / times.length};
})()
"""


def loop(template, count, **values):
    text = template.replace("WARMUP", "5").replace("COUNT", str(count))
    for name, value in values.items():
        text = text.replace(name, str(value))
    return text


def report(name, run, size=None):
    times = run["times"]
    median = statistics.median(times)
    run["median"] = median
    ordered = sorted(times)
    p90 = ordered[int(len(ordered) * 0.9) - 1]
    line = (f"{name:<24} n={len(times):<4} median {median:7.3f} ms  p90 {p90:7.3f} ms  "
            f"mean {run['mean']:7.3f} ms")
    if size:
        line += f"   {size / (median / 1000) / 1e6:7.1f} MB/s at the median"
    print(line)


def measure(command, loops, bridge=True):
    session = cdp.ShellSession(command, bridge=bridge)
    try:
        if not bridge:
            cdp.wait_for("the bare channel object",
                         lambda: session.evaluate("typeof window.bare === 'object'", 5), 15)
        return [session.evaluate(script, 300) for script in loops]
    finally:
        session.close()


def main():
    host, dist = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    bare = sys.argv[4] if len(sys.argv) > 4 else None
    size = 1 << 20
    byte_count = max(count // 4, 10)
    call, message = measure([host, dist], [loop(INVOKE_LOOP, count),
                                           loop(CHANNEL_LOOP, byte_count, SIZE=size)])
    report("invoke round trip", call)
    report("channel message 1 MiB", message, size)
    if not bare:
        return
    bare_call, bare_bytes = measure([bare, dist], [loop(BARE_CALL_LOOP, count),
                                                   loop(BARE_BYTES_LOOP, byte_count, SIZE=size)],
                                    bridge=False)
    report("bare QWebChannel call", bare_call)
    report("bare XHR 1 MiB", bare_bytes, size)
    # The page's clock is too coarse for a call's median: its ratio is of the whole runs' means.
    print(f"invoke / bare call: {call['mean'] / bare_call['mean']:.2f}x (means); "
          f"channel message / bare XHR: {message['median'] / bare_bytes['median']:.2f}x "
          "(medians)")


if __name__ == "__main__":
    main()
