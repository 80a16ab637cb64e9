#!/usr/bin/env bash
# Builds the release preset and runs every benchmark; each figure that has a floor is printed
# beside it with the ratio. Benchmarks that need X run under the private test services.
set -euo pipefail
cd "$(dirname "$0")/.."

# Packages only the benchmarks need (the tests' set-up stays lean): ffmpeg is what the capture
# benchmark measures the client against.
bench_packages=(ffmpeg)
missing=()
for p in "${bench_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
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
echo "== start-up and memory"
cmake --build --preset release --target bench_startup_floor
echo "== screen sharing beside ffmpeg"
cmake --build --preset release --target bench_capture_cost
