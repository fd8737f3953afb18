#!/usr/bin/env bash
# Files named on the command line, on a real X server: two pictures fill slots 1 and 2; a picture
# that does not load is named in a box and its slot stays black; a 224x16 skin shows each pixel
# doubled in the usual 448x32 place, and S then Return write it back byte for byte; --size 16
# starts an empty small strip that S writes as a 224x16 file.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
suffix=.emuletoolbar.kad02.png
mkdir -p "$work_dir/skins" "$work_dir/current"
cd "$work_dir/current"
export WINEPREFIX="$work_dir/no-prefix"
convert -size 64x64 "xc:rgb(230,40,20)" "$work_dir/red.png"
convert -size 16x16 "xc:rgb(20,200,90)" "$work_dir/green.jpg"

# read_client_position once the window stays put: a window manager slow to frame it may still move
# it a moment after the start.
read_settled_position() {
  local last=""
  for _ in $(seq 25); do
    read_client_position
    [ "$last" = "$client_x,$client_y" ] && return 0
    last="$client_x,$client_y"
    sleep 0.2
  done
}

start_x 1024x768x24
start_program "$program" "$work_dir/red.png" "$work_dir/green.jpg"
read_settled_position
wait_for_slot_colour 0 230,40,20 "slot 1 does not show the first picture's colour"
[ "$(slot_colour 1)" = "20,200,90" ] || fail "slot 2 is $(slot_colour 1), not the second picture's colour"
[ "$(slot_colour 2)" = "0,0,0" ] || fail "slot 3 is not black"
close_program

launch_program "$program" "$work_dir/red.png" "$work_dir/missing.png" "$work_dir/green.jpg"
type_into_dialog "Open picture"
wait_until_gone "Open picture"
read_settled_position
wait_for_slot_colour 2 20,200,90 "slot 3 does not show its picture after one that did not load"
[ "$(slot_colour 0)" = "230,40,20" ] || fail "slot 1 is $(slot_colour 0) next to a picture that did not load"
[ "$(slot_colour 1)" = "0,0,0" ] || fail "the slot of the picture that did not load is $(slot_colour 1)"
close_program

# A small skin this program wrote, with detail in every slot, and the same doubled by ImageMagick.
make_slot_pictures "$work_dir"
skin="$work_dir/skins/small$suffix"
"$program" --build "$work_dir/skins/small" --size 16 "${slot_pictures[@]}" >/dev/null || fail "could not build the skin"
cp "$skin" "$work_dir/original.png"
convert "$skin" -scale 200% "$work_dir/doubled.png"

start_program "$program" "$skin"
read_settled_position
# Slot 2's bar, the mean of its 2x2 blocks, each shown doubled.
wait_for_slot_colour 1 246,11,200 "the small skin's slot 2 is not shown"
screenshot "$work_dir/screen.png"
expect_strip_region "$work_dir/doubled.png" 416x32 32 0 "the small skin shown doubled, slots 2 to 14"
expect_strip_region "$work_dir/doubled.png" 30x30 1 1 "the small skin shown doubled, inside the ring"
rm "$skin"
press_key s
type_into_dialog "Save "
wait_for_file "$skin" || fail "S then Return did not write $skin"
cmp -s "$skin" "$work_dir/original.png" || fail "the small skin written back differs"
close_program

start_program "$program" --size 16
press_key s
type_into_dialog "Save " "$work_dir/skins/empty"
wait_for_file "$work_dir/skins/empty$suffix" || true
pngcheck -v "$work_dir/skins/empty$suffix" | grep -q "224 x 16 image, 24-bit RGB, non-interlaced" ||
  fail "--size 16 then S did not write a 224x16 strip"
[ "$(convert "$work_dir/skins/empty$suffix" -format '%[max]' info:)" = 0 ] || fail "the empty small strip is not black"
close_program
echo PASS
