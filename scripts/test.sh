#!/usr/bin/env bash
# Builds the debug preset and the asan preset (AddressSanitizer with LeakSanitizer, and
# UndefinedBehaviorSanitizer), then runs every test (unit, integration, end-to-end) of each under
# the private test services: the debug build's first, then the sanitizer build's. Arguments go to
# both ctest runs (`-R name`, `-L unit`). Fails when either run fails; each run ends with ctest's
# summary, the sanitizer run's last.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
for preset in debug asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done

status=0
scripts/with-test-services.sh ctest --preset debug -j "$jobs" "$@" || status=$?
# A sanitizer's report names the calls that led to it.
UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1" \
  scripts/with-test-services.sh ctest --preset asan -j "$jobs" "$@" || status=$?
exit "$status"
