#!/usr/bin/env bash
# Runs the X11 capture test on an X server of its own that offers no MIT-SHM, as a remote display
# does not: the capture must read its frames through the connection instead.
#   without_shared_memory.sh <x11_capture_test> [gtest arguments]
set -euo pipefail
test_program=$1
shift

root=$(mktemp -d /tmp/teamloft-noshm.XXXXXX)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT

display_number=$((500 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
  display_number=$((display_number + 1))
done
Xvfb ":$display_number" -screen 0 3840x1080x24 -nolisten tcp -noreset -extension MIT-SHM \
  >"$root/xvfb.log" 2>&1 &
server=$!
export DISPLAY=":$display_number"
for _ in $(seq 1 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.02; done
if xdpyinfo -queryExtensions | grep -q 'MIT-SHM'; then
  echo "without_shared_memory.sh: the X server still offers MIT-SHM" >&2
  exit 1
fi
xrandr --setmonitor '*LEFT' 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null
"$test_program" "$@"
