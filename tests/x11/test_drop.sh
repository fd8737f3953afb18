#!/usr/bin/env bash
# Drag and drop on a real X server: files dragged (XDND) from a small Qt window onto slot 5 of a
# skin's strip fill slots 5 and 6 and leave every other slot as it was; three files on slot 12 fill
# the last two slots and a box tells of the one left out; a skin dragged onto the strip replaces all
# of it. Alt+F4 then still closes the program with exit code 0.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
drag_source=${VANTREL_DRAG_SOURCE:?the drag source program is not given}
suffix=.emuletoolbar.kad02.png
mkdir -p "$work_dir/current"
cd "$work_dir/current"
export WINEPREFIX="$work_dir/no-prefix"

# Pictures of one colour each, of sizes other than a slot's, so the import scales them.
convert -size 64x64 "xc:rgb(230,40,20)" "$work_dir/red.png"
convert -size 16x16 "xc:rgb(20,200,90)" "$work_dir/green.jpg"
convert -size 40x24 "xc:rgb(250,220,30)" "$work_dir/yellow.png"
convert -size 8x8 "xc:rgb(90,60,240)" "$work_dir/violet.png"

# Two skins, a different colour and some detail in every slot; the second has the slots reversed.
make_slot_pictures "$work_dir"
reversed=()
for picture in "${slot_pictures[@]}"; do reversed=("$picture" "${reversed[@]}"); done
"$program" --build "$work_dir/first" "${slot_pictures[@]}" >/dev/null || fail "could not build the first skin"
"$program" --build "$work_dir/second" "${reversed[@]}" >/dev/null || fail "could not build the second skin"

start_x 1024x768x24
start_program "$program" "$work_dir/first$suffix"
read_client_position

# Drags the given files from a fresh drag source and lets go over point x,y of the program's
# window; fails unless the source reports that the drop was taken. The source stays until the
# program has read the files, which it does after the drag has ended.
drag_onto() {
  local x=$1 y=$2
  shift 2
  "$drag_source" "$@" >"$work_dir/source.log" 2>&1 &
  local source_pid=$! source
  source=$(wait_for_window "Drag source")
  sleep 0.3
  local from_x=$(($(window_info "$source" "Absolute upper-left X") + 60))
  local from_y=$(($(window_info "$source" "Absolute upper-left Y") + 30))
  local to_x=$((client_x + x)) to_y=$((client_y + y))
  xdotool mousemove --sync "$from_x" "$from_y"
  xdotool mousedown 1
  sleep 0.2
  for step in $(seq 1 10); do
    xdotool mousemove "$((from_x + (to_x - from_x) * step / 10))" "$((from_y + (to_y - from_y) * step / 10))"
    sleep 0.05
  done
  sleep 0.3
  xdotool mouseup 1
  for _ in $(seq 100); do
    grep -qx finished "$work_dir/source.log" && break
    sleep 0.05
  done
  kill "$source_pid" 2>/dev/null || true
  wait "$source_pid" 2>/dev/null || true
  grep -qx dropped "$work_dir/source.log" || fail "the drag source reports: $(cat "$work_dir/source.log")"
}

# Takes screenshots until the check given passes, for at most 5 s, since the program shows a drop
# in a frame soon after it; then runs the check once more to fail with its message.
settle() {
  for _ in $(seq 50); do
    screenshot "$work_dir/screen.png"
    ("$@") 2>/dev/null && return 0
    sleep 0.1
  done
  "$@"
}

# Fails unless the slot on the screen equals that slot of a skin file; with inset 1 only its 30x30
# inside is compared, where the cursor ring is not.
expect_slot_of_skin() {
  local slot=$1 inset=$2 size=$((32 - 2 * $2))
  expect_strip_region "$3" "${size}x${size}" $((slot * 32 + inset)) "$inset" "slot $slot"
}

# Fails unless the inside of the slot on the screen is all the one colour of a picture file.
expect_slot_colour() {
  local slot=$1 colour found
  colour=$(pixel_of "$2" 0 0)
  found=$(convert "$work_dir/screen.png" -crop "30x30+$((client_x + slot * 32 + 1))+$((client_y + 33))" \
    -format '%[fx:int(255*minima.r)],%[fx:int(255*minima.g)],%[fx:int(255*minima.b)] %[fx:int(255*maxima.r)],%[fx:int(255*maxima.g)],%[fx:int(255*maxima.b)]' info:)
  [ "$found" = "$colour $colour" ] || fail "slot $slot shows colours from-to $found, not $colour of $(basename "$2")"
}

expect_cursor_on() {
  [ "$(pixel_of "$work_dir/screen.png" $((client_x + $1 * 32)) $((client_y + 32)))" = 0,255,0 ] ||
    fail "the cursor ring is not on slot $1"
}

# Two files let go over slot 5, at a point near its right edge: slots 5 and 6 take them, the cursor
# moves to slot 5, and the other slots, slot 0 inside its old ring, show the skin as before.
drag_onto $((5 * 32 + 30)) 50 "$work_dir/red.png" "$work_dir/green.jpg"
settle expect_slot_colour 6 "$work_dir/green.jpg"
expect_slot_colour 5 "$work_dir/red.png"
expect_cursor_on 5
expect_slot_of_skin 0 1 "$work_dir/first$suffix"
for slot in 1 2 3 4 7 8 9 10 11 12 13; do expect_slot_of_skin $slot 0 "$work_dir/first$suffix"; done

# Three files let go over slot 12: the last two slots take the first two, and a box says one was
# left out; the slots before stay as they were.
drag_onto $((12 * 32 + 3)) 33 "$work_dir/yellow.png" "$work_dir/violet.png" "$work_dir/red.png"
type_into_dialog "Open picture"
wait_until_gone "Open picture"
settle expect_slot_colour 13 "$work_dir/violet.png"
expect_slot_colour 12 "$work_dir/yellow.png"
expect_cursor_on 12
expect_slot_colour 5 "$work_dir/red.png"
expect_slot_colour 6 "$work_dir/green.jpg"
for slot in 0 1 2 3 4 7 8 9 10 11; do expect_slot_of_skin $slot 0 "$work_dir/first$suffix"; done

# A skin let go over slot 2 replaces the whole strip and leaves the cursor on slot 12.
drag_onto $((2 * 32 + 16)) 62 "$work_dir/second$suffix"
settle expect_slot_of_skin 13 0 "$work_dir/second$suffix"
expect_cursor_on 12
for slot in $(seq 0 13); do
  inset=0
  [ "$slot" = 12 ] && inset=1
  expect_slot_of_skin "$slot" $inset "$work_dir/second$suffix"
done
[ -z "$(ls -A "$work_dir/current")" ] || fail "the current folder got: $(ls -A "$work_dir/current")"

close_program
echo PASS
