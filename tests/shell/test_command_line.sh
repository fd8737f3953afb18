#!/usr/bin/env bash
# The command-line modes as real processes with no display at all (DISPLAY, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM unset): --build with full, partial and gapped slot lists and with --from, the
# refusals that write nothing, usage errors, --help and --version, and --split then --build
# giving back the same bytes. Pictures are made with ImageMagick, independent of the program.
set -euo pipefail
program="$(realpath "$1")/vantrel-toolbar"
work=$(mktemp -d /tmp/vantrel-command-line-XXXXXX)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
suffix=.emuletoolbar.kad02.png

fail() {
  echo "FAIL ($case): $*" >&2
  [ -f out ] && sed 's/^/  stdout: /' out >&2
  [ -f err ] && sed 's/^/  stderr: /' err >&2
  exit 1
}

# run NAME EXIT ARGS...: runs the program, keeps its output in out and err, checks the exit status.
run() {
  case=$1 expected=$2
  shift 2
  local code=0
  "$program" "$@" >out 2>err || code=$?
  [ "$code" = "$expected" ] || fail "exit status $code, expected $expected"
}

# "R,G,B" of a pixel of a picture.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

# slot_is FILE SLOT R,G,B: the corners and the middle of the slot have that colour.
slot_is() {
  local x
  for x in $(($2 * 32)) $(($2 * 32 + 16)) $(($2 * 32 + 31)); do
    for y in 0 15 31; do
      [ "$(pixel "$1" $x $y)" = "$3" ] || fail "$1 slot $2 at ($x,$y) is $(pixel "$1" $x $y), not $3"
    done
  done
}

# Fourteen pictures of different sizes and colours; colour i is 10i+5, 255-10i, 7i.
colour() { echo "$(($1 * 10 + 5)),$((255 - $1 * 10)),$(($1 * 7))"; }
pictures=()
for i in $(seq 0 13); do
  convert -size "$((3 + i))x$((40 - i))" "xc:rgb($(colour "$i"))" "p$i.png"
  pictures+=("p$i.png")
done
convert -size 300x200 xc:yellow big.png
printf 'not a picture\n' >note.txt

run build-14 0 --build all "${pictures[@]}"
[ "$(cat out)" = "all$suffix" ] || fail "printed '$(cat out)'"
[ -s err ] && fail "said something on stderr"
pngcheck -v "all$suffix" | grep -q "448 x 32 image, 24-bit RGB, non-interlaced" || fail "not a 448x32 RGB PNG"
for i in 0 5 13; do slot_is "all$suffix" "$i" "$(colour "$i")"; done

run build-3 0 --build three p0.png p1.png p2.png
for i in 0 1 2; do slot_is "three$suffix" "$i" "$(colour "$i")"; done
for i in 3 13; do slot_is "three$suffix" "$i" 0,0,0; done

run build-gap 0 --build gap p0.png - p2.png
slot_is "gap$suffix" 0 "$(colour 0)"
slot_is "gap$suffix" 1 0,0,0
slot_is "gap$suffix" 2 "$(colour 2)"

run build-from 0 --from "all$suffix" --build patched - - big.png
for i in 0 1 3 13; do slot_is "patched$suffix" "$i" "$(colour "$i")"; done
slot_is "patched$suffix" 2 255,255,0

# The same build said in other ways: "=", options after the operands, "--" before a file named "-x".
cp p1.png ./-x.png
run build-usual 0 --build usual p0.png ./-x.png
run build-equals 0 p0.png --build=equals -- -x.png
cmp -s "usual$suffix" "equals$suffix" || fail "--build=OUT and --build OUT wrote different files"
run build-ending 0 --build "ends$suffix" p0.png
[ "$(cat out)" = "ends$suffix" ] || fail "a name with the suffix got it again: $(cat out)"

# Refusals: nothing written, an old file untouched, one line per picture that did not load.
printf 'old skin' >"kept$suffix"
run missing-pictures 1 --build kept p0.png nowhere.png note.txt
[ "$(cat "kept$suffix")" = "old skin" ] || fail "the old file changed"
[ -s out ] && fail "printed on stdout"
expected_errors='vantrel-toolbar: could not load "nowhere.png": The file does not exist.
vantrel-toolbar: could not load "note.txt": This is not a PNG, JPEG, TGA, BMP, GIF, icon or cursor picture.'
[ "$(cat err)" = "$expected_errors" ] || fail "stderr differs"

run from-not-a-skin 1 --from big.png --build kept p0.png
[ "$(cat err)" = 'vantrel-toolbar: could not load "big.png": A skin is 448 x 32 pixels; this picture is 300 x 200.' ] ||
  fail "stderr differs"
[ "$(cat "kept$suffix")" = "old skin" ] || fail "the old file changed"

run missing-folder 1 --build gone/x p0.png
[ "$(cat err)" = "vantrel-toolbar: could not save the strip to \"gone/x$suffix\": The folder does not exist." ] ||
  fail "stderr differs"
[ -e gone ] && fail "made the folder"

if [ "$(id -u)" != 0 ]; then
  mkdir locked && printf 'old skin' >"locked/x$suffix" && chmod a-w locked
  run read-only-folder 1 --build locked/x p0.png
  grep -q "could not save the strip to \"locked/x$suffix\": " err || fail "stderr differs"
  [ "$(cat "locked/x$suffix")" = "old skin" ] || fail "the old file changed"
  [ "$(ls -A locked)" = "x$suffix" ] || fail "left files behind: $(ls -A locked)"
fi

# Usage errors: the usage on stderr, nothing on stdout, nothing written, exit status 2.
# shellcheck disable=SC2034 # used by the rows below, through eval
fifteen=("${pictures[@]}" p0.png)
while IFS='|' read -r name arguments; do
  eval "set -- $arguments"
  run "usage-$name" 2 "$@"
  grep -q "^Usage: vantrel-toolbar" err || fail "no usage on stderr"
  [ "$(head -c 17 err)" = "vantrel-toolbar: " ] || fail "no reason first"
  [ -s out ] && fail "printed on stdout"
done <<'CASES'
unknown-option|--bogus
unknown-option-after-operands|p0.png --frob
build-without-pictures|--build x
build-without-name|--build
build-with-empty-name|--build= p0.png
fifteen-pictures|--build x "${fifteen[@]}"
from-without-build|--from all.emuletoolbar.kad02.png p0.png
split-with-one-operand|--split all.emuletoolbar.kad02.png
split-with-three-operands|--split a b c
build-and-split|--build x --split a b
two-skins-for-the-window|a.png b.png
value-for-a-flag|--version=2
CASES
[ -e "x$suffix" ] && fail "a usage error wrote a file"

run help 0 --help
[ "$(head -n1 out)" = "Usage: vantrel-toolbar [SKIN]" ] || fail "help does not start with the usage"
for option in --build --from --split --help --version; do grep -q -- "$option" out || fail "help lacks $option"; done
[ -s err ] && fail "help said something on stderr"
run help-over-a-mode 0 --build x p0.png --help
run help-before-an-error 0 --help --bogus
run error-before-help 2 --bogus --help

version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$VANTREL_SOURCE/CMakeLists.txt")
run version 0 --version
[ "$(cat out)" = "vantrel-toolbar $version" ] || fail "version is '$(cat out)', the build says $version"

# Split, then build from the fourteen slots: the same bytes.
run split 0 --split "all$suffix" slots
[ "$(ls slots | tr '\n' ' ')" = "$(printf 'slot-%02d.png ' $(seq 1 14))" ] || fail "slots holds: $(ls slots)"
pngcheck -v slots/slot-06.png | grep -q "32 x 32 image, 24-bit RGB, non-interlaced" || fail "not a 32x32 RGB PNG"
[ "$(pixel slots/slot-06.png 31 31)" = "$(colour 5)" ] || fail "slot 6 is $(pixel slots/slot-06.png 31 31)"
run rebuild 0 --build again slots/slot-*.png
cmp -s "all$suffix" "again$suffix" || fail "split then build did not give the same bytes"

# A folder typed with a trailing slash, as shell completion types it: one that exists, and new ones
# under an existing folder.
mkdir existing under
while read -r folder; do
  run "split-into-$folder" 0 --split "all$suffix" "$folder"
  [ "$(cat out)" = "$folder" ] || fail "printed '$(cat out)'"
  [ "$(ls "$folder" | tr '\n' ' ')" = "$(printf 'slot-%02d.png ' $(seq 1 14))" ] || fail "$folder holds: $(ls "$folder")"
done <<'CASES'
existing/
new/
under/new/
under/two-slashes//
CASES

run split-not-a-skin 1 --split big.png other
[ -e other ] && fail "made the folder for a skin that did not load"
run split-into-missing-parent 1 --split "all$suffix" gone/deeper
grep -q '^vantrel-toolbar: could not save the slot to "gone/deeper": The folder does not exist.$' err || fail "stderr differs"
echo PASS
