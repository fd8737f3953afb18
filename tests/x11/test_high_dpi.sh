#!/usr/bin/env bash
# The program on desktops of other font dpi: at 192 dpi (a 200% desktop) both windows are shown
# twice as large, and the main window's screen pixels reduced by 2 are the 96-dpi frame pixel for
# pixel; at 144 dpi the scale stays 1 and the frame, help line whole, is the 96-dpi one. QT_SCALE_FACTOR
# chooses the scale over the font dpi.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$1

# Starts the program, checks its client size and leaves its client area in the named file.
frame_at() {
  local shot=$1 size=$2
  start_program "$program"
  local width height
  width=$(window_info "$window" Width)
  height=$(window_info "$window" Height)
  [ "${width}x${height}" = "$size" ] || fail "$shot: client area ${width}x${height}, expected $size"
  read_client_position
  screenshot "$work_dir/screen.png"
  convert "$work_dir/screen.png" -crop "${size}+${client_x}+${client_y}" +repage "$work_dir/$shot.png"
}

# Alt+F4; the credits window that follows must have that size, centred on the 2048x1536 screen.
close_expecting_credits() {
  local size=$1 credits place
  close_main_window
  credits=$(wait_for_window signature)
  place="$(window_info "$credits" Width)x$(window_info "$credits" Height)+$(window_info "$credits" "Absolute upper-left X")"
  place+="+$(window_info "$credits" "Absolute upper-left Y")"
  expect_clean_exit Alt+F4
  [ "$place" = "$size" ] || fail "the credits window is $place, expected $size"
}

start_x 2048x1536x24

set_font_dpi 96
frame_at frame96 545x79
close_expecting_credits 439x200+804+668
# The help band ends before the right edge: the help line is whole, not cut by the window.
[ "$(pixel_of "$work_dir/frame96.png" 2 2)" = "255,255,255" ] || fail "no help band at 96 dpi"
[ "$(pixel_of "$work_dir/frame96.png" 544 2)" = "0,0,0" ] || fail "the help line reaches the window's edge at 96 dpi"

set_font_dpi 192
frame_at frame192 1090x158
close_expecting_credits 878x400+585+568
convert "$work_dir/frame192.png" -sample 50% "$work_dir/reduced192.png"
[ "$(differing_pixels "$work_dir/reduced192.png" "$work_dir/frame96.png")" = 0 ] ||
  fail "the 192-dpi window reduced by 2 differs from the 96-dpi frame in $(differing_pixels "$work_dir/reduced192.png" "$work_dir/frame96.png") pixels"
# Whole pixels: every 2x2 block is one colour, so enlarging the reduction gives the window back.
convert "$work_dir/reduced192.png" -sample 200% "$work_dir/enlarged192.png"
[ "$(differing_pixels "$work_dir/enlarged192.png" "$work_dir/frame192.png")" = 0 ] || fail "the 192-dpi window is not made of whole 2x2 pixels"

set_font_dpi 144
frame_at frame144 545x79
close_expecting_credits 439x200+804+668
[ "$(differing_pixels "$work_dir/frame144.png" "$work_dir/frame96.png")" = 0 ] || fail "the 144-dpi frame differs from the 96-dpi one"

set_font_dpi 96
QT_SCALE_FACTOR=3 frame_at frame-factor3 1635x237
close_expecting_credits 1317x600+365+468
echo "PASS"
