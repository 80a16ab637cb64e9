#!/usr/bin/env bash
# Builds and starts the client. Without a display it runs under a private Xvfb, saves a
# screenshot of the screen after the window has loaded, and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target teamloft
binary=build/release/src/teamloft
if [ -n "${DISPLAY:-}" ]; then
  exec "$binary" "$@"
fi
shot=${TEAMLOFT_SCREENSHOT:-/tmp/teamloft-screenshot.png}
scripts/with-test-services.sh bash -c '
  binary=$1 shot=$2; shift 2
  "$binary" "$@" & pid=$!
  window=
  for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name "^Teamloft$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  sleep 2  # let the page paint
  if [ -n "$window" ] && import -window "$window" "$shot"; then
    echo "Screenshot of the running client: $shot"
  else
    echo "The client did not show its window." >&2
  fi
  kill "$pid"; wait "$pid" 2>/dev/null || true
' _ "$binary" "$shot" "$@"
