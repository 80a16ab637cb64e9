#!/usr/bin/env bash
# The layering rules, checked on the includes of every source file:
# - platform/base and platform/runtime include nothing else of the project but each other;
# - nothing in platform/ includes src/ or config/;
# - nothing in src/ or config/ includes a Qt, xcb, libsecret, glib, PulseAudio or POSIX-only
#   header: the program reaches the operating system through platform/ only;
# - the program makes no thread but through the runtime: outside platform/runtime/, its code
#   (platform/, src/, config/) names no std::thread, std::jthread, std::async or pthread_create
#   and detaches nothing. Work that outlives a call is started with an owner there
#   (`spawn_task`, `OwnedThread`, a lane). Tests and benchmarks are not the program: they may make
#   threads of their own to drive a race or to play a peer, and join them before they end.
# Prints every wrong line and fails when there is one.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
cd "$root"

status=0
report() {
  local rule="$1" hits="$2"
  if [ -n "$hits" ]; then
    echo "$rule:"
    echo "$hits" | sed 's/^/  /'
    status=1
  fi
}

sources() {
  find "$@" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inc' \) | sort
}

project_includes() {
  # file:line:#include "path" for every quoted include of the project's own folders
  sources "$@" | xargs -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(platform|src|config|tests|tools|bench)/' || true
}

report "platform/base and platform/runtime include only each other" \
  "$(project_includes platform/base platform/runtime | grep -vE '"platform/(base|runtime)/' || true)"

report "platform/ includes nothing of src/ or config/" \
  "$(project_includes platform | grep -E '"(src|config)/' || true)"

system_only='(Q[A-Za-z0-9]*(/[^>]*)?|q[a-z]+\.h|xcb/[^>]*|X11/[^>]*|libsecret/[^>]*|glib[^>]*|gio/[^>]*|gobject/[^>]*|pulse/[^>]*|pthread\.h|unistd\.h|sys/[^>]*|fcntl\.h|dlfcn\.h|poll\.h|dirent\.h|termios\.h|spawn\.h|pwd\.h|grp\.h|netinet/[^>]*|arpa/[^>]*|netdb\.h|syslog\.h|semaphore\.h|sched\.h)'
report "src/ and config/ include no Qt, xcb, libsecret, glib, PulseAudio or POSIX-only header" \
  "$(sources src config | xargs -r grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<${system_only}>" || true)"

# Lines of code (comments cut off) that start or let go of a thread by themselves.
raw_threads='std::j?thread([^:_A-Za-z0-9]|$)|std::async([^_A-Za-z0-9]|$)|([.]|->)detach[(][)]|pthread_create'
thread_starts() {
  sources "$@" | grep -v '^platform/runtime/' |
    xargs -r awk -v pattern="$raw_threads" \
      '{ code = $0; sub(/\/\/.*/, "", code); if (code ~ pattern) print FILENAME ":" FNR ":" $0 }'
}
report "threads are made through platform/runtime only (no std::thread, std::async or detach)" \
  "$(thread_starts platform src config)"

exit "$status"
