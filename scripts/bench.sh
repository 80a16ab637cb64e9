#!/usr/bin/env bash
# Builds the release preset and runs every benchmark; each figure that has a floor is printed
# beside it with the ratio. Benchmarks that need X run under the private test services.
set -euo pipefail
cd "$(dirname "$0")/.."

# Packages only the benchmarks need (the tests' set-up stays lean): ffmpeg is what the capture
# benchmark measures the client against.
scripts/install-packages.sh ffmpeg
cmake --preset release >/dev/null
cmake --build --preset release
build=build/release
for program in "$build"/bench/*/*_bench; do
  [ -x "$program" ] || continue
  echo "== ${program#"$build"/bench/}"
  "$program" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
# Benchmarks of the real client, each a build target that runs its driver: target, then title.
client_benchmarks=(
  bench_qt_bridge "page calls"
  bench_large_answers "large service answers"
  bench_event_burst "page calls during an event burst"
  bench_silent_peer "page calls behind a notification server that never answers"
  bench_quit "quit, idle and beside silent peers"
  bench_client_startup "start-up, with and without a stalled system bus"
  bench_startup_floor "start-up and memory"
  bench_capture_cost "screen sharing beside ffmpeg"
  bench_audio_latency "computer audio beside parec"
)
for ((i = 0; i < ${#client_benchmarks[@]}; i += 2)); do
  echo "== ${client_benchmarks[i + 1]}"
  cmake --build --preset release --target "${client_benchmarks[i]}"
done
