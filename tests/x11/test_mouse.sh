#!/usr/bin/env bash
# The mouse on a real X server: a click on slot 6 puts the cursor box there and a click on the help
# line leaves it; a double click on slot 3 opens the "Open picture" dialog, whose picture then fills
# slot 3; resting the pointer on slot 4 shows a tooltip below it while the frame above stays as it
# was. Alt+F4 then still closes the program with exit code 0.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
mkdir -p "$work_dir/current"
cd "$work_dir/current"
export WINEPREFIX="$work_dir/no-prefix"
convert -size 20x20 "xc:rgb(230,40,20)" "$work_dir/red.png"

start_x 1024x768x24
start_program "$program"
read_client_position

# ring_on SLOT: the cursor ring's left edge is on that slot (0 to 13), and on no other slot
# checked; waits for it for 5 s at most.
ring_on() {
  local slot expected wrong
  for _ in $(seq 50); do
    read_client_position
    screenshot "$work_dir/screen.png"
    wrong=""
    for slot in 0 2 5 "$1"; do
      expected=0,0,0
      [ "$slot" = "$1" ] && expected=0,255,0
      [ "$(pixel_of "$work_dir/screen.png" $((client_x + 32 * slot)) $((client_y + 40)))" = "$expected" ] ||
        wrong="at slot $((slot + 1)) the screen is not $expected"
    done
    [ -z "$wrong" ] && return 0
    sleep 0.1
  done
  fail "the ring is not on slot $(($1 + 1)) alone: $wrong"
}

# The pointer to a point of the frame, taken from where the window is now: a window manager that is
# slow to frame the window may still move it after the start.
pointer_to() { xdotool mousemove --window "$window" "$1" "$2"; }

pointer_to $((5 * 32 + 12)) 50
xdotool click 1
ring_on 5
pointer_to 200 8
xdotool click 1
sleep 0.3
ring_on 5

pointer_to $((2 * 32 + 16)) 44
xdotool click --repeat 2 --delay 60 1
type_into_dialog "Open picture" "$work_dir/red.png"
wait_until_gone "Open picture"
read_client_position
wait_for_slot_colour 2 230,40,20 "the double-clicked slot 3 does not show the picture"
ring_on 2
[ "$(slot_colour 1)" = "0,0,0" ] || fail "slot 2 changed"

# The tooltip is a window of its own, shown where the pointer rests; the frame is not drawn on.
activate_window "$window"
read_client_position
screenshot "$work_dir/before.png"
pointer_to $((3 * 32 + 14)) 48
sleep 0.2
pointer_to $((3 * 32 + 16)) 48
tip=""
for _ in $(seq 60); do
  for id in $(xdotool search --onlyvisible --class vantrel-toolbar 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && tip=$id
  done
  [ -n "$tip" ] && break
  sleep 0.05
done
[ -n "$tip" ] || fail "no tooltip over slot 4"
read_client_position
tip_x=$(window_info "$tip" "Absolute upper-left X")
tip_y=$(window_info "$tip" "Absolute upper-left Y")
[ "$tip_x" -ge $((client_x + 3 * 32)) ] && [ "$tip_x" -le $((client_x + 4 * 32 + 16)) ] && [ "$tip_y" -ge $((client_y + 48)) ] ||
  fail "the tooltip is at $tip_x,$tip_y, not under the pointer at $((client_x + 3 * 32 + 16)),$((client_y + 48))"
screenshot "$work_dir/after.png"
differing=$(differing_pixels "$work_dir/before.png[545x48+$client_x+$client_y]" "$work_dir/after.png[545x48+$client_x+$client_y]")
[ "$differing" = 0 ] || fail "$differing pixels of the frame above the pointer changed with the tooltip"

close_program
echo PASS
