#!/usr/bin/env bash
# Runs the layering check on small trees made here: a clean one passes, each kind of wrong
# include makes it fail, and so does each way of making or letting go of a thread outside the
# runtime, while the runtime's own threads, the tests' threads and a comment pass.
set -euo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

clean_tree() {
  rm -rf "$work/tree" && mkdir -p "$work/tree"/{platform/base,platform/runtime,platform/net,src/lib,config/acl}
  cd "$work/tree"
  printf '#include "platform/base/result.h"\n#include <vector>\n' > platform/runtime/runtime.h
  printf '#include "platform/runtime/runtime.h"\n' > platform/net/http_client.h
  printf '#include "platform/net/http_client.h"\n#include <string>\n' > src/lib/startup.cpp
  printf '#include "platform/base/json.h"\n' > config/acl/grants.cpp
}

expect() {
  local want="$1" what="$2"
  if "$check" "$work/tree" > "$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$want" ]; then
    echo "expected $want for: $what"
    cat "$work/out"
    exit 1
  fi
}

# Adds `line` to `file` (given as file:line) in a clean tree and expects `want` of the check.
plant() {
  local want="$1" planted="$2"
  clean_tree
  local file="${planted%%:*}"
  mkdir -p "$(dirname "$file")"
  echo "${planted#*:}" >> "$file"
  expect "$want" "$planted"
}

clean_tree
expect pass "a clean tree"

for wrong in \
  'platform/base/json.h:#include "platform/webview/app.h"' \
  'platform/runtime/clock.cpp:#include "platform/net/http_client.h"' \
  'platform/net/http_client.cpp:#include "src/collaboration/service_client.h"' \
  'platform/net/tls.cpp:#include "config/generated_context.h"' \
  'src/lib/startup.cpp:#include <pthread.h>' \
  'src/lib/startup.cpp:#include <QApplication>' \
  'src/lib/startup.cpp:#include <QtCore/QString>' \
  'config/acl/grants.cpp:#include <xcb/xcb.h>' \
  'src/lib/tray.cpp:#include <libsecret/secret.h>' \
  'src/lib/tray.cpp:#include <glib.h>' \
  'src/lib/tray.cpp:#include <pulse/pulseaudio.h>' \
  'src/lib/tray.cpp:#include <unistd.h>' \
  'src/lib/tray.cpp:#include <sys/socket.h>'; do
  plant fail "$wrong"
done

for wrong in \
  'platform/net/http_client.cpp:std::thread worker([] {});' \
  'platform/system/linux/player.cpp:  std::jthread player;' \
  'src/lib/startup.cpp:  worker.detach();' \
  'src/lib/startup.cpp:  state->thread->detach();' \
  'config/acl/grants.cpp:auto later = std::async(std::launch::async, [] {});' \
  'platform/capture/linux/capture.cpp:  pthread_create(&thread, nullptr, run, nullptr);'; do
  plant fail "$wrong"
done

for allowed in \
  'platform/runtime/owned.cpp:std::thread made;' \
  'tests/runtime/race_test.cpp:  std::thread racer([] {});' \
  'src/lib/startup.cpp:// No std::thread here: the runtime makes every thread.' \
  'src/lib/startup.cpp:const auto id = std::this_thread::get_id();' \
  'platform/net/http_client.cpp:std::thread::id owner;'; do
  plant pass "$allowed"
done
echo "the layering check catches every kind of wrong include and every thread made by hand"
