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
echo "== page calls"
cmake --build --preset release --target bench_qt_bridge
echo "== large service answers"
cmake --build --preset release --target bench_large_answers
echo "== page calls during an event burst"
cmake --build --preset release --target bench_event_burst
echo "== page calls behind a notification server that never answers"
cmake --build --preset release --target bench_silent_peer
echo "== quit, idle and beside silent peers"
cmake --build --preset release --target bench_quit
echo "== start-up, with and without a stalled system bus"
cmake --build --preset release --target bench_client_startup
echo "== start-up and memory"
cmake --build --preset release --target bench_startup_floor
echo "== screen sharing beside ffmpeg"
cmake --build --preset release --target bench_capture_cost
echo "== computer audio beside parec"
cmake --build --preset release --target bench_audio_latency
