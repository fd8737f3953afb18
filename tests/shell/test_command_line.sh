#!/usr/bin/env bash
# The command-line modes as real processes with no display at all (DISPLAY, WAYLAND_DISPLAY and
# QT_QPA_PLATFORM unset): --build with full, partial and gapped slot lists and with --from, the
# refusals that write nothing, usage errors, --help and --version, --split then --build giving back
# the same bytes, the small-icon size (--size 16, a skin of either size scaled to the other), and
# transparency kept. Pictures are made with ImageMagick, independent of the program.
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

# The number of pixels in which two pictures differ; each may be a region, as FILE[WxH+X+Y].
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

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
vantrel-toolbar: could not load "note.txt": This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.'
[ "$(cat err)" = "$expected_errors" ] || fail "stderr differs"

run from-not-a-skin 1 --from big.png --build kept p0.png
[ "$(cat err)" = 'vantrel-toolbar: could not load "big.png": A skin is 448 x 32 or 224 x 16 pixels; this picture is 300 x 200.' ] ||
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
build-with-empty-next-argument|--build '' p0.png
build-into-a-folder-name|--build od/ p0.png
from-with-empty-value|--from= --build x p0.png
split-into-an-empty-name|--split all.emuletoolbar.kad02.png ''
fifteen-pictures|--build x "${fifteen[@]}"
from-without-build|--from all.emuletoolbar.kad02.png p0.png
split-with-one-operand|--split all.emuletoolbar.kad02.png
split-with-three-operands|--split a b c
build-and-split|--build x --split a b
value-for-a-flag|--version=2
size-other-than-16-or-32|--build x --size 24 p0.png
size-with-no-value|--build x p0.png --size
size-for-the-window|--size=8
size-with-split|--split --size 16 all.emuletoolbar.kad02.png slots
keep-transparency-with-split|--split --keep-transparency all.emuletoolbar.kad02.png slots
value-for-keep-transparency|--keep-transparency=yes --build x p0.png
CASES
[ -e "x$suffix" ] && fail "a usage error wrote a file"
[ -e "od" ] && fail "a usage error made a folder"

run help 0 --help
[ "$(head -n1 out)" = "Usage: vantrel-toolbar [--size 32|16] [SKIN] [PICTURE...]" ] || fail "help does not start with the usage"
for option in --build --from --size --split --keep-transparency --help --version; do grep -q -- "$option" out || fail "help lacks $option"; done
slot_order="Slots: 1 Connect, 2 Disconnect, 3 Stop connecting, 4 Kad, 5 Servers, 6 Transfers, 7 Search, 8 Shared files, 9 Messages, 10 IRC, 11 Statistics, 12 Options, 13 Tools, 14 Help."
grep -qxF "$slot_order" out || fail "help lacks the line with the slots' order"
[ -s err ] && fail "help said something on stderr"
run help-over-a-mode 0 --build x p0.png --help
run help-before-an-error 0 --help --bogus
run error-before-help 2 --bogus --help

version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$VANTREL_SOURCE/CMakeLists.txt")
run version 0 --version
[ "$(cat out)" = "vantrel-toolbar $version" ] || fail "version is '$(cat out)', the build says $version"

# Split, then build from the fourteen slots: the same bytes.
run split 0 --split "all$suffix" slots
# Each file named for its number and the client's button, in the slots' order.
slot_files="slot-01-connect.png slot-02-disconnect.png slot-03-stop-connecting.png slot-04-kad.png slot-05-servers.png \
slot-06-transfers.png slot-07-search.png slot-08-shared-files.png slot-09-messages.png slot-10-irc.png \
slot-11-statistics.png slot-12-options.png slot-13-tools.png slot-14-help.png "
[ "$(ls slots | tr '\n' ' ')" = "$slot_files" ] || fail "slots holds: $(ls slots)"
pngcheck -v slots/slot-06-transfers.png | grep -q "32 x 32 image, 24-bit RGB, non-interlaced" || fail "not a 32x32 RGB PNG"
[ "$(pixel slots/slot-06-transfers.png 31 31)" = "$(colour 5)" ] || fail "slot 6 is $(pixel slots/slot-06-transfers.png 31 31)"
run rebuild 0 --build again slots/slot-*.png
cmp -s "all$suffix" "again$suffix" || fail "split then build did not give the same bytes"

# Transparency: icons with alpha built with --keep-transparency give an RGBA skin, transparent
# where the icons are and never the colour under their transparent pixels; without it, the same
# icons give a 24-bit skin. Split then build of the RGBA skin gives back its bytes.
convert -size 40x40 xc:'rgba(255,255,255,0)' -fill 'rgb(200,40,60)' -draw 'circle 20,20 20,6' icon.png
run keep-transparency 0 --build see --keep-transparency icon.png icon.png
pngcheck -v "see$suffix" | grep -q "448 x 32 image, 32-bit RGB+alpha, non-interlaced" || fail "not an RGBA skin"
[ "$(convert "see$suffix" -format '%[fx:int(255*p{0,0}.a)]' info:)" = 0 ] || fail "a corner is not transparent"
[ "$(pixel "see$suffix" 16 16)" = "200,40,60" ] || fail "the middle is $(pixel "see$suffix" 16 16)"
edge=$(convert "see$suffix" -crop 32x32+0+0 -alpha off -fill black -opaque 'rgb(200,40,60)' -format '%[max]' info:)
[ "$edge" = 0 ] || fail "an edge pixel holds another colour than the icon's or black"
run ignore-transparency 0 --build flat icon.png icon.png
pngcheck -v "flat$suffix" | grep -q "448 x 32 image, 24-bit RGB, non-interlaced" || fail "not a 24-bit skin"
[ "$(pixel "flat$suffix" 0 0)" = "255,255,255" ] || fail "the colour under the transparency is $(pixel "flat$suffix" 0 0)"
run split-rgba 0 --split "see$suffix" see-slots
pngcheck -v see-slots/slot-14-help.png | grep -q "32 x 32 image, 32-bit RGB+alpha, non-interlaced" || fail "slot 14 has no alpha"
run rebuild-rgba 0 --build see-again --keep-transparency see-slots/slot-*.png
cmp -s "see$suffix" "see-again$suffix" || fail "split then build of an RGBA skin did not give the same bytes"
run from-rgba 0 --build from-see --from "see$suffix" - p1.png
pngcheck -v "from-see$suffix" | grep -q "32-bit RGB+alpha" || fail "--from an RGBA skin lost its alpha"
run small-keep-transparency 0 --build small-see --size 16 --keep-transparency icon.png
pngcheck -v "small-see$suffix" | grep -q "224 x 16 image, 32-bit RGB+alpha, non-interlaced" || fail "not a small RGBA skin"
run small-from-rgba 0 --build small-from-see --size 16 --from "see$suffix" -
pngcheck -v "small-from-see$suffix" | grep -q "224 x 16 image, 32-bit RGB+alpha" || fail "the small skin from an RGBA one lost its alpha"

# A folder typed with a trailing slash, as shell completion types it: one that exists, and new ones
# under an existing folder.
mkdir existing under
while read -r folder; do
  run "split-into-$folder" 0 --split "all$suffix" "$folder"
  [ "$(cat out)" = "$folder" ] || fail "printed '$(cat out)'"
  [ "$(ls "$folder" | tr '\n' ' ')" = "$slot_files" ] || fail "$folder holds: $(ls "$folder")"
done <<'CASES'
existing/
new/
under/new/
under/two-slashes//
CASES

# All or nothing: a slot that cannot be written (a folder in its place, a file the user may not
# write) leaves every slot file of the folder as it was, and no other file.
old_slots() {
  rm -rf "$1" && mkdir "$1"
  for name in $slot_files; do printf 'old %s' "$name" >"$1/$name"; done
}
slots_are_old() {
  for name in $slot_files; do
    [ "$name" = "${2:-}" ] && continue
    [ "$(cat "$1/$name")" = "old $name" ] || fail "$1/$name changed"
  done
  [ "$(ls -A "$1" | wc -l)" = 14 ] || fail "$1 holds: $(ls -A "$1")"
}
old_slots half && rm half/slot-07-search.png && mkdir half/slot-07-search.png
run split-fails-at-slot-07 1 --split "all$suffix" half
[ "$(cat err)" = "vantrel-toolbar: could not save the slot to \"half/slot-07-search.png\": A folder has that name." ] ||
  fail "stderr differs"
[ -s out ] && fail "printed on stdout"
slots_are_old half slot-07-search.png
# Root may write any file: the split runs as a user who is not root, owning the folder.
old_slots locked-slot && chmod a-w locked-slot/slot-07-search.png
as_user=()
if [ "$(id -u)" = 0 ]; then
  chmod a+rx "$work" && chown -R 64990:64990 locked-slot
  as_user=(setpriv --reuid=64990 --regid=64990 --clear-groups)
fi
case=split-read-only-slot
code=0
"${as_user[@]}" "$program" --split "all$suffix" locked-slot >out 2>err || code=$?
[ "$code" = 1 ] || fail "exit status $code"
[ "$(cat err)" = 'vantrel-toolbar: could not save the slot to "locked-slot/slot-07-search.png": The file is read-only.' ] ||
  fail "stderr differs"
slots_are_old locked-slot

printf 'a file' >plain-file
run split-into-a-file 1 --split "all$suffix" plain-file
[ "$(cat err)" = 'vantrel-toolbar: could not save the slot to "plain-file": This is a file, not a folder.' ] ||
  fail "stderr differs"

# Only a regular file is replaced: a FIFO named as OUTPUT, or reached through a link, stays.
mkfifo "fifo$suffix" && ln -s "fifo$suffix" "to-fifo$suffix"
for name in fifo to-fifo; do
  run "build-over-$name" 1 --build "$name" p0.png
  [ "$(cat err)" = "vantrel-toolbar: could not save the strip to \"$name$suffix\": This is not a regular file." ] ||
    fail "stderr differs"
  [ -p "fifo$suffix" ] || fail "the FIFO was replaced"
done
ln -s "loop-b$suffix" "loop-a$suffix" && ln -s "loop-a$suffix" "loop-b$suffix"
run build-into-a-link-loop 1 --build loop-a p0.png
grep -q ': The path has too many levels of links, or a loop of them.$' err || fail "stderr differs"
long=$(printf 'n%.0s' $(seq 300)).png
run picture-name-too-long 1 --build x "$long"
[ "$(cat err)" = "vantrel-toolbar: could not load \"$long\": The file name is too long." ] || fail "stderr differs"

# Standard output is checked: a full disk there fails the run, with the reason.
for arguments in --help --version "--build full p0.png" "--split all$suffix slots"; do
  case="stdout-full: $arguments"
  code=0
  # shellcheck disable=SC2086
  "$program" $arguments >/dev/full 2>err || code=$?
  [ "$code" = 1 ] || fail "exit status $code"
  [ "$(cat err)" = "vantrel-toolbar: could not write to standard output: No space left on device." ] || fail "stderr differs"
done
case=stdout-closed-and-unused
code=0
"$program" --bogus >&- 2>err || code=$?
[ "$code" = 2 ] || fail "exit status $code"
grep -q "standard output" err && fail "complained of a standard output it never used"

run split-not-a-skin 1 --split big.png other
[ -e other ] && fail "made the folder for a skin that did not load"
run split-into-missing-parent 1 --split "all$suffix" gone/deeper
grep -q '^vantrel-toolbar: could not save the slot to "gone/deeper": The folder does not exist.$' err || fail "stderr differs"
# Small icons: 224x16 strips of 16x16 slots, by the same file rules.
# small_slot_is FILE SLOT R,G,B: the corners and the middle of a 16x16 slot have that colour.
small_slot_is() {
  local x y
  for x in $(($2 * 16)) $(($2 * 16 + 8)) $(($2 * 16 + 15)); do
    for y in 0 8 15; do
      [ "$(pixel "$1" $x $y)" = "$3" ] || fail "$1 slot $2 at ($x,$y) is $(pixel "$1" $x $y), not $3"
    done
  done
}
is_small_skin() {
  pngcheck -v "$1" | grep -q "224 x 16 image, 24-bit RGB, non-interlaced" || fail "$1 is not a 224x16 RGB PNG"
  [ "$(pngcheck -v "$1" | sed -n "s/^  chunk \([A-Za-z]*\) .*/\1/p" | sort -u | tr '\n' ' ')" = "IDAT IEND IHDR " ] ||
    fail "$1 holds chunks other than IHDR, IDAT and IEND"
}

run size-16-from-pictures 0 --build small --size 16 "${pictures[@]}"
[ "$(cat out)" = "small$suffix" ] || fail "printed '$(cat out)'"
is_small_skin "small$suffix"
for i in 0 5 13; do small_slot_is "small$suffix" "$i" "$(colour "$i")"; done

# The file rules at 16 too: 8192-byte IDATs but the last, maximum compression, every row filter None.
convert -seed 7 -size 224x16 xc: +noise Random -depth 8 noise16.png
run size-16-file-rules 0 --build noisy --size 16 --from noise16.png -
is_small_skin "noisy$suffix"
pngcheck -vv "noisy$suffix" >check
[ "$(sed -n 's/^  chunk IDAT at offset [0-9a-fx]*, length //p' check | head -n -1 | sort -u)" = 8192 ] ||
  fail "the IDATs but the last do not hold 8192 bytes each: $(grep IDAT check)"
grep -q 'zlib: deflated, .* window, maximum compression' check || fail "not at maximum compression"
[ "$(grep -A1 'row filters' check | grep -v 'row filters' | grep -v '^--' | tr -d ' 0' | sed 's/(.*)//' | tr -d '\n')" = "" ] ||
  fail "a row filter other than None: $(grep -A1 'row filters' check)"
[ "$(differing_pixels "noisy$suffix" noise16.png)" = 0 ] || fail "the small skin from a small skin changed"

# A 16x16 picture arrives pixel for pixel.
convert -size 16x16 xc: -sparse-color bilinear '0,0 red 15,0 blue 0,15 lime 15,15 yellow' -depth 8 detail16.png
run size-16-one-to-one 0 --size=16 --build one - detail16.png
[ "$(differing_pixels "one${suffix}[16x16+16+0]" detail16.png)" = 0 ] || fail "the 16x16 picture did not arrive as it is"
small_slot_is "one$suffix" 0 0,0,0

# From a large skin, scaled down; from a small one, its own size unless --size says otherwise, and
# doubled up to 32.
run size-16-from-a-large-skin 0 --build down --size 16 --from "all$suffix" - big.png
is_small_skin "down$suffix"
for i in 0 3 13; do small_slot_is "down$suffix" "$i" "$(colour "$i")"; done
small_slot_is "down$suffix" 1 255,255,0
run small-from-a-small-skin 0 --build same --from "small$suffix" -
cmp -s "small$suffix" "same$suffix" || fail "a small skin built from a small skin changed"
run size-32-from-a-small-skin 0 --build up --size 32 --from "one$suffix" -
pngcheck -v "up$suffix" | grep -q "448 x 32 image, 24-bit RGB, non-interlaced" || fail "not a 448x32 RGB PNG"
convert "one$suffix" -scale 200% doubled.png
[ "$(differing_pixels "up$suffix" doubled.png)" = 0 ] || fail "up from 16 is not each pixel doubled"

# Split of a small skin: 16x16 slots, and building them back at 16 gives the same bytes.
run split-small 0 --split "one$suffix" small-slots
[ "$(ls small-slots | tr '\n' ' ')" = "$slot_files" ] || fail "small-slots holds: $(ls small-slots)"
pngcheck -v small-slots/slot-02-disconnect.png | grep -q "16 x 16 image, 24-bit RGB" || fail "not a 16x16 RGB PNG"
run rebuild-small 0 --build one-again --size 16 small-slots/slot-*.png
cmp -s "one$suffix" "one-again$suffix" || fail "split then build at 16 did not give the same bytes"

# A size the client has no toolbar for, said in a sentence.
run size-24 2 --build x --size 24 p0.png
[ "$(head -n1 err)" = 'vantrel-toolbar: --size takes 32 or 16, not "24"' ] || fail "stderr differs"
echo PASS
