#!/usr/bin/env bash
# Runs a command with the private services the tests need: an X server (Xvfb, two monitors) with
# a window manager (openbox), a D-Bus session bus, an unlocked Secret Service keyring and a
# PulseAudio server with a null sink, each in a temporary home.
# Everything started here is stopped when the command ends.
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
for _ in $(seq 1 200); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.02; done
xrandr --setmonitor '*LEFT' 1920/508x1080/286+0+0 screen >/dev/null 2>&1 || true
xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none >/dev/null 2>&1 || true

# A window manager, so that minimising, stacking and focus take effect as on a desktop.
openbox --sm-disable >"$root/openbox.log" 2>&1 &
pids+=($!)
window_manager_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 1 200); do window_manager_up && break; sleep 0.02; done
if ! window_manager_up; then
  echo "with-test-services.sh: openbox did not start; run scripts/setup.sh" >&2
  exit 1
fi

# Session bus and keyring. The keyring must start without a display, or it prompts.
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(dbus-daemon --config-file="$bus_config" \
  --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
pids+=("$bus_pid")
eval "$(printf '%s' ci-pass | env -u DISPLAY gnome-keyring-daemon --daemonize --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
keyring_on_bus() {
  gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets 2>/dev/null | grep -q true
}
for _ in $(seq 1 100); do keyring_on_bus && break; sleep 0.02; done
if ! keyring_on_bus; then
  echo "with-test-services.sh: the Secret Service keyring did not start; run scripts/setup.sh" >&2
  exit 1
fi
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
env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY pulseaudio -n -F "$root/pa.pa" --daemonize=no \
  --exit-idle-time=-1 --disallow-exit --use-pid-file=no </dev/null >"$root/pulse.log" 2>&1 &
pids+=($!)
export PULSE_SERVER="unix:$root/pulse.sock"
for _ in $(seq 1 200); do pactl info >/dev/null 2>&1 && break; sleep 0.02; done
if ! pactl info >/dev/null 2>&1; then
  echo "with-test-services.sh: PulseAudio did not start; run scripts/setup.sh" >&2
  exit 1
fi

# A private bus in place of the system bus, with a mocked logind on it (session lock, sleep).
{ read -r DBUS_SYSTEM_BUS_ADDRESS; read -r system_bus_pid; } < <(dbus-daemon --config-file="$bus_config" \
  --address="unix:path=$root/system_bus_socket" --fork --print-address=1 --print-pid=1)
export DBUS_SYSTEM_BUS_ADDRESS
pids+=("$system_bus_pid")
/usr/bin/python3 -m dbusmock --system --template logind >"$root/logind.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 250); do
  gdbus introspect --system -d org.freedesktop.login1 -o /org/freedesktop/login1 >/dev/null 2>&1 && break
  sleep 0.02
done

# Qt WebEngine runs as root in CI and has no GPU here.
export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:-} --disable-gpu --no-first-run"
export QT_QPA_PLATFORM=xcb

"$@"
