#!/usr/bin/env bash
# Without a display the program cannot start: one line on standard error saying why, exit code 1.
set -euo pipefail
program="$1/vantrel-toolbar"

check() {
  local label=$1; shift
  local code=0
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$errors" >/dev/null || code=$?
  [ "$code" = 1 ] || { echo "FAIL ($label): exit code $code"; cat "$errors"; exit 1; }
  [ "$(wc -l <"$errors")" = 1 ] || { echo "FAIL ($label): not one line:"; cat "$errors"; exit 1; }
  grep -q "display" "$errors" || { echo "FAIL ($label): no reason given:"; cat "$errors"; exit 1; }
}

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
check "no DISPLAY" -u DISPLAY
check "no X server" DISPLAY=:987
echo PASS
