#!/usr/bin/env bash
# Runs the layering check on small trees made here: a clean one passes, and each kind of wrong
# include makes it fail.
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
  clean_tree
  file="${wrong%%:*}"
  echo "${wrong#*:}" >> "$file"
  expect fail "$wrong"
done
echo "the layering check catches every kind of wrong include"
