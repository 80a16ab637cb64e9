"""Measures the Qt WebEngine shell's page bridge: one invoke round trip, and one 1 MiB byte
channel message from native code to the page. The page runs the iterations (timed with
performance.now()); this driver starts the test host, triggers them over DevTools and prints
medians. Needs X: run under scripts/with-test-services.sh.

    /usr/bin/python3 bench/qt/qt_bridge_bench.py <shell_host> <dist-folder> [iterations]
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


def loop(template, count, **values):
    text = template.replace("WARMUP", "5").replace("COUNT", str(count))
    for name, value in values.items():
        text = text.replace(name, str(value))
    return text


def report(name, run, size=None):
    times = run["times"]
    median = statistics.median(times)
    ordered = sorted(times)
    p90 = ordered[int(len(ordered) * 0.9) - 1]
    line = (f"{name:<24} n={len(times):<4} median {median:7.3f} ms  p90 {p90:7.3f} ms  "
            f"mean {run['mean']:7.3f} ms")
    if size:
        line += f"   {size / (median / 1000) / 1e6:7.1f} MB/s at the median"
    print(line)


def main():
    host, dist = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    session = cdp.ShellSession([host, dist])
    try:
        report("invoke round trip", session.evaluate(loop(INVOKE_LOOP, count), 120))
        size = 1 << 20
        report("channel message 1 MiB",
               session.evaluate(loop(CHANNEL_LOOP, max(count // 4, 10), SIZE=size), 300), size)
    finally:
        session.close()


if __name__ == "__main__":
    main()
