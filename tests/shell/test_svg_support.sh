#!/usr/bin/env bash
# librsvg is loaded only when an SVG is read: with a librsvg in its place that ends the process as
# it loads, --help and a strip of PNG pictures still work. Where librsvg cannot be loaded (a
# library of that name lacking its functions, or one that cannot be loaded), an SVG gets the
# reason, in the user's language, no strip is written, and a PNG still builds.
set -euo pipefail
build=$1
program="$build/vantrel-toolbar"
work=$(mktemp -d /tmp/vantrel-svg-support-XXXXXX)
trap 'rm -rf "$work"' EXIT
compiler=$(command -v c++ || command -v g++)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

stub() {  # FOLDER SOURCE [LINK-ARGUMENTS...]: a librsvg-2.so.2 of that source
  local folder=$work/$1 source=$2
  shift 2
  mkdir -p "$folder"
  printf '%s\n' "$source" >"$work/stub.c"
  "$compiler" -shared -fPIC -x c "$work/stub.c" -Wl,-soname,librsvg-2.so.2 -o "$folder/librsvg-2.so.2" "$@"
}
stub ending '#include <unistd.h>
__attribute__((constructor)) static void end(void) { _exit(99); }'
stub lacking 'int unrelated(void) { return 0; }'
"$compiler" -shared -fPIC -x c "$work/stub.c" -o "$work/libvantrel-gone.so"
stub unloadable 'int unrelated(void) { return 0; }' -L"$work" -Wl,--no-as-needed -lvantrel-gone
rm "$work/libvantrel-gone.so"

printf '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="red"/></svg>\n' >"$work/red.svg"
convert -size 8x8 xc:blue "$work/blue.png"

# Without librsvg in the way, the SVG builds.
"$program" --build "$work/plain.png" "$work/red.svg" >/dev/null || fail "the SVG does not build"

# librsvg stays unloaded unless an SVG is read.
LD_LIBRARY_PATH="$work/ending" "$program" --help >/dev/null || fail "--help loads librsvg (exit $?)"
LD_LIBRARY_PATH="$work/ending" "$program" --build "$work/ending.png" "$work/blue.png" ||
  fail "a strip of PNG pictures loads librsvg (exit $?)"

missing='SVG pictures cannot be read: the SVG support (librsvg) is not installed.'
for folder in lacking unloadable; do
  code=0
  LD_LIBRARY_PATH="$work/$folder" "$program" --build "$work/$folder.png" "$work/red.svg" 2>"$work/err" || code=$?
  [ "$code" = 1 ] || fail "$folder: exit code $code: $(cat "$work/err")"
  grep -qF "$missing" "$work/err" || fail "$folder: no reason given: $(cat "$work/err")"
  [ ! -e "$work/$folder.png" ] || fail "$folder: a strip was written"
  LD_LIBRARY_PATH="$work/$folder" "$program" --build "$work/$folder.png" "$work/blue.png" ||
    fail "$folder: a PNG does not build"
done
env -u LANGUAGE LD_LIBRARY_PATH="$work/lacking" LC_ALL=de_DE.UTF-8 "$program" --build "$work/de.png" "$work/red.svg" 2>"$work/err" || true
grep -qF "SVG-Bilder können nicht gelesen werden" "$work/err" || fail "not in German: $(cat "$work/err")"
echo PASS
