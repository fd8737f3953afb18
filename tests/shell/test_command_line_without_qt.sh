#!/usr/bin/env bash
# The command line needs no Qt: the program names no Qt library among those it needs, and the whole
# command-line test passes again where every Qt library the system has is replaced, through
# LD_LIBRARY_PATH, by an empty file that the dynamic linker cannot load, so that any use of Qt,
# linked or loaded later, fails the run.
set -euo pipefail
build=$(realpath "$1")
program="$build/vantrel-toolbar"
stubs=$(mktemp -d /tmp/vantrel-no-qt-XXXXXX)
trap 'rm -rf "$stubs"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "readelf lists no needed library"
grep -q '^libQt' <<<"$needed" && fail "the program needs $(grep '^libQt' <<<"$needed" | tr '\n' ' ')"

qt_libraries=$(find /usr/lib /lib -name 'libQt6*.so.6' -printf '%f\n' 2>/dev/null | sort -u)
grep -qx libQt6Core.so.6 <<<"$qt_libraries" || fail "no libQt6Core.so.6 on the system to stand in for"
while read -r library; do : >"$stubs/$library"; done <<<"$qt_libraries"
# The stand-ins work: the window part, which needs Qt, cannot be loaded.
code=0
env -u DISPLAY LD_LIBRARY_PATH="$stubs" "$program" 2>"$stubs/err" >/dev/null || code=$?
if [ "$code" != 1 ] || ! grep -q "file too short" "$stubs/err"; then
  fail "the stand-ins did not stop Qt: exit $code, $(cat "$stubs/err")"
fi

LD_LIBRARY_PATH="$stubs" bash "$(dirname "$0")/test_command_line.sh" "$build"
