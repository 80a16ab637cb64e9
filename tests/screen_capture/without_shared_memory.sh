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

# The server picks a free display number itself and writes it once it listens.
mkfifo "$root/display"
Xvfb -displayfd 3 -screen 0 3840x1080x24 -nolisten tcp -noreset -extension MIT-SHM \
  3>"$root/display" >"$root/xvfb.log" 2>&1 &
server=$!
read -r display_number <"$root/display"
export DISPLAY=":$display_number"
for _ in $(seq 1 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.02; done
if xdpyinfo -queryExtensions | grep -q 'MIT-SHM'; then
  echo "without_shared_memory.sh: the X server still offers MIT-SHM" >&2
  exit 1
fi
xrandr --setmonitor '*LEFT' 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null
"$test_program" "$@"
