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
  "$0" "${@:2}" & pid=$!
  sleep 6
  import -window root "$1" && echo "Screenshot of the running client: $1"
  kill "$pid"; wait "$pid" 2>/dev/null || true
' "$binary" "$shot" "$@"
