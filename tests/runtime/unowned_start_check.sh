#!/usr/bin/env bash
# Compiles the files of unowned/ as the project does: a start whose owner is kept compiles, and
# each start whose owner is dropped where it is made does not, for the reason expected.
# Arguments: the compiler, then its flags (include folders, definitions).
set -uo pipefail
here="$(cd "$(dirname "$0")/unowned" && pwd)"
compiler="$1"
shift
compile() {
  "$compiler" -std=c++20 -fsyntax-only -Wall -Wextra -Werror=unused-result "$@" 2>&1
}

if ! out="$(compile "$@" "$here/kept_owner.cpp")"; then
  echo "a start with its owner kept does not compile:"
  echo "$out"
  exit 1
fi
for dropped in dropped_owner.cpp:"nodiscard" \
               handle_from_dropped_owner.cpp:"deleted"; do
  file="${dropped%%:*}" reason="${dropped#*:}"
  if out="$(compile "$@" "$here/$file")"; then
    echo "$file compiles, though it drops the owner of its start"
    exit 1
  fi
  if ! grep -q "$reason" <<< "$out"; then
    echo "$file fails for another reason than \"$reason\":"
    echo "$out"
    exit 1
  fi
done
echo "a start without an owner does not compile"
