#!/usr/bin/env bash
# Builds the debug preset and runs every test (unit, integration, end-to-end) under the private
# test services.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug
jobs=$(nproc)
exec scripts/with-test-services.sh ctest --preset debug -j "$jobs" "$@"
