#!/usr/bin/env bash
# A platform plugin that cannot be loaded: one line on standard error naming the plugin (and the
# Debian package that holds it, when there is one), exit code 1. A Wayland plugin that is there but
# finds no compositor is a display that cannot be opened.
set -euo pipefail
program="$1/vantrel-toolbar"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# Runs the program with the given environment; prints its one line, or fails.
one_line() {
  local code=0
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/tmp "$@" "$program" 2>"$errors" >/dev/null || code=$?
  [ "$code" = 1 ] || { echo "FAIL ($*): exit code $code"; cat "$errors"; exit 1; }
  [ "$(wc -l <"$errors")" = 1 ] || { echo "FAIL ($*): not one line:"; cat "$errors"; exit 1; }
  cat "$errors"
}

expect() {
  local wanted=$1; shift
  local line
  line=$(one_line "$@")
  grep -qF "$wanted" <<<"$line" || { echo "FAIL ($*): '$line' does not say '$wanted'"; exit 1; }
}

expect 'the Qt platform plugin "nosuchplugin" is not installed.' QT_QPA_PLATFORM=nosuchplugin
if ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  expect 'the display "wayland-vantrel-test" cannot be opened.' QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-vantrel-test
else
  expect 'the Qt platform plugin "wayland" is not installed (install the package qt6-wayland).' QT_QPA_PLATFORM=wayland
fi
echo PASS
