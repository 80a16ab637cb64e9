#!/usr/bin/env bash
# Runs a command with the private services the tests need: an X server (Xvfb, two monitors) with
# a window manager (openbox), a D-Bus session bus, an unlocked Secret Service keyring and a
# PulseAudio server with a null sink, each in a temporary home.
# Everything started here is stopped when the command ends. A service that does not come up stops
# the run at once, naming it, so that no test fails later far from the cause.
set -euo pipefail

# Every bus started here reads the project's own configuration: it names no service directory,
# so D-Bus activation never starts a service installed on this machine.
bus_config="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/fixtures/private-bus.conf"

root=$(mktemp -d /tmp/teamloft-test.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT

# Stops the run: `service` did not come up; its log, if it has one, says why.
fail() {
  local service=$1 log=${2:-}
  echo "with-test-services.sh: $service did not come up; run scripts/setup.sh" >&2
  if [ -n "$log" ] && [ -s "$log" ]; then
    echo "with-test-services.sh: the end of $log:" >&2
    tail -n 20 "$log" >&2
  fi
  exit 1
}
# Runs the check `$2...` every 20 ms until it holds (true) or `$1` seconds have passed (false):
# a deadline by the clock, so that a loaded machine gets the same time as a quiet one.
await() {
  local give_up=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$give_up" ] || return 1
    sleep 0.02
  done
}

export HOME="$root/home" XDG_RUNTIME_DIR="$root/run" XDG_CONFIG_HOME="$root/home/.config"
export XDG_DATA_HOME="$root/home/.local/share" XDG_CACHE_HOME="$root/home/.cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# X server: one wide screen split into two monitors.
display_number=$((90 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
  display_number=$((display_number + 1))
done
# -noreset: the server would otherwise reset when its last client leaves, and forget the
# monitors set below.
Xvfb ":$display_number" -screen 0 3840x1080x24 -nolisten tcp -noreset >"$root/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$display_number"
x_up() { xdpyinfo >/dev/null 2>&1; }
await 20 x_up || fail "the X server (Xvfb on $DISPLAY)" "$root/xvfb.log"
# Tests of the second display need both monitors: a display without them fails here, not there.
xrandr --setmonitor '*LEFT' 1920/508x1080/286+0+0 screen >/dev/null 2>&1 ||
  fail "the first monitor (xrandr --setmonitor LEFT)"
xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null 2>&1 ||
  fail "the second monitor (xrandr --setmonitor RIGHT)"
xrandr --listmonitors | grep -q '^Monitors: 2$' || fail "the two monitors (xrandr --listmonitors)"

# A window manager, so that minimising, stacking and focus take effect as on a desktop.
openbox --sm-disable >"$root/openbox.log" 2>&1 &
pids+=($!)
window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
await 20 window_manager_up || fail "the window manager (openbox)" "$root/openbox.log"

# Session bus and keyring. The keyring must start without a display, or it prompts.
DBUS_SESSION_BUS_ADDRESS="" bus_pid=""
{ read -r DBUS_SESSION_BUS_ADDRESS && read -r bus_pid; } < <(dbus-daemon --config-file="$bus_config" \
  --fork --print-address=1 --print-pid=1 2>"$root/session-bus.log") || true
[ -n "$bus_pid" ] || fail "the session bus (dbus-daemon)" "$root/session-bus.log"
pids+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS
eval "$(printf '%s' ci-pass | env -u DISPLAY gnome-keyring-daemon --daemonize --unlock \
  --components=secrets 2>"$root/keyring.log")" || fail "the keyring (gnome-keyring-daemon)" "$root/keyring.log"
export GNOME_KEYRING_CONTROL
keyring_on_bus() {
  gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets 2>/dev/null | grep -q true
}
await 20 keyring_on_bus || fail "the Secret Service keyring (gnome-keyring-daemon)" "$root/keyring.log"
# The keyring forks away from this script: its process is found through the bus that it is on.
keyring_pid=$(gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
  -m org.freedesktop.DBus.GetConnectionUnixProcessID org.freedesktop.secrets |
  sed -n 's/^(uint32 \([0-9]*\),)$/\1/p')
[ -n "$keyring_pid" ] || fail "the keyring's process (GetConnectionUnixProcessID)"
pids+=("$keyring_pid")
# Tests that write to the keyring check this to know they run in these private services.
export TEAMLOFT_TEST_SERVICES="$root"

# Sound server: a null sink that every stream plays into, and its monitor as the default source.
cat >"$root/pa.pa" <<EOF
load-module module-native-protocol-unix auth-anonymous=1 socket=$root/pulse.sock
load-module module-null-sink sink_name=ci_sink rate=48000 channels=2
set-default-sink ci_sink
set-default-source ci_sink.monitor
EOF
# Off the session bus: a server there takes the bus name that a test's own server also needs.
# Without memfd: a per-stream monitor's blocks, imported from the player, cannot be passed on by
# memfd, and the server's fallback sometimes aborts it (PulseAudio's own fault, its issue 824).
env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY pulseaudio -n -F "$root/pa.pa" --daemonize=no \
  --exit-idle-time=-1 --disallow-exit --use-pid-file=no --enable-memfd=no \
  </dev/null >"$root/pulse.log" 2>&1 &
pids+=($!)
export PULSE_SERVER="unix:$root/pulse.sock"
sound_up() { pactl info >/dev/null 2>&1; }
await 20 sound_up || fail "the sound server (PulseAudio)" "$root/pulse.log"

# A private bus in place of the system bus, with a mocked logind on it (session lock, sleep).
DBUS_SYSTEM_BUS_ADDRESS="" system_bus_pid=""
{ read -r DBUS_SYSTEM_BUS_ADDRESS && read -r system_bus_pid; } < <(dbus-daemon \
  --config-file="$bus_config" --address="unix:path=$root/system_bus_socket" --fork \
  --print-address=1 --print-pid=1 2>"$root/system-bus.log") || true
[ -n "$system_bus_pid" ] || fail "the stand-in system bus (dbus-daemon)" "$root/system-bus.log"
pids+=("$system_bus_pid")
export DBUS_SYSTEM_BUS_ADDRESS
/usr/bin/python3 -m dbusmock --system --template logind >"$root/logind.log" 2>&1 &
pids+=($!)
logind_up() {
  gdbus introspect --system -d org.freedesktop.login1 -o /org/freedesktop/login1 >/dev/null 2>&1
}
await 30 logind_up || fail "the logind stand-in (python3-dbusmock)" "$root/logind.log"

# Qt WebEngine runs as root in CI and has no GPU here.
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu --no-first-run"
export QT_QPA_PLATFORM=xcb

"$@"
