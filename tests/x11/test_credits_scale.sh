#!/usr/bin/env bash
# The credits keep their whole factor under Qt's own scaling of the dialogs: at 144 dpi (Qt's
# factor 1.5, the program's 1) they are the 96-dpi credits pixel for pixel, red text and all.
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
start_x 2048x1536x24

# Starts the program, closes it and leaves the credits window's pixels in the named file.
credits_at() {
  local shot=$1 credits x y size
  set_font_dpi "$2"
  start_program "$program"
  close_main_window
  credits=$(wait_for_window signature)
  x=$(window_info "$credits" "Absolute upper-left X")
  y=$(window_info "$credits" "Absolute upper-left Y")
  size="$(window_info "$credits" Width)x$(window_info "$credits" Height)"
  # Drawn once as soon as it is exposed, then held for 1.1 s.
  sleep 0.2
  screenshot "$work_dir/screen.png"
  convert "$work_dir/screen.png" -crop "$size+$x+$y" +repage "$work_dir/$shot.png"
  expect_clean_exit "the credits at $2 dpi"
}

credits_at credits96 96
[ "$(convert "$work_dir/credits96.png" -format '%[fx:maxima.r > 0.9 && maxima.g < 0.1]' info:)" = 1 ] ||
  fail "no red text in the 96-dpi credits"
credits_at credits144 144
differing=$(differing_pixels "$work_dir/credits144.png" "$work_dir/credits96.png")
[ "$differing" = 0 ] || fail "the 144-dpi credits differ from the 96-dpi ones in $differing pixels"
echo PASS
