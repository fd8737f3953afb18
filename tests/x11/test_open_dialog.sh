#!/usr/bin/env bash
# The real open dialog on a real X server: Return opens "Open picture", a full path typed into it
# and Return put the picture into the current slot; a missing file brings up the message instead
# and leaves the slot as it was. The next open, in this run and in the next, starts in the folder
# of the picture opened last: a bare name typed there is found.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")

mkdir "$work_dir/pictures"
convert -size 3x2 xc:'#FF0000' "$work_dir/pictures/red.png"
convert -size 3x2 xc:'#0000FF' "$work_dir/pictures/blue.png"
convert -size 3x2 xc:'#00FF00' "$work_dir/pictures/green.png"
start_x 1024x768x24
start_program "$program"
read_client_position

press_key Right
open_picture "$work_dir/pictures/red.png"
wait_for_slot_colour 1 255,0,0 "slot 1 is not red"
[ "$(slot_colour 0)" = "0,0,0" ] || fail "slot 0 changed"

open_picture "$work_dir/pictures/missing.png"
type_into_dialog "Open picture"
sleep 0.5
[ "$(slot_colour 1)" = "255,0,0" ] || fail "the failed load changed slot 1"

activate_window "$window"
press_key Right
open_picture blue.png
wait_for_slot_colour 2 0,0,255 "the second open did not start in the pictures folder"
close_program

start_program "$program"
open_picture green.png
wait_for_slot_colour 0 0,255,0 "the next run's open did not start in the pictures folder"
close_program
echo "PASS"
