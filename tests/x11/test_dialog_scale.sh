#!/usr/bin/env bash
# The open dialog scaled by Qt as a plain Qt program's is, whatever the program's own windows do:
# at 144 and 192 dpi and with QT_SCALE_FACTOR=2 it is 1.5 or 2 times its 96-dpi size, within the
# screen, while the main window stays 545x79 at 144 dpi and 1090x158 at the factor 2.
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
start_x 2048x1536x24

# Opens the dialog; sets dialog_size (WxH in screen pixels) and main_size; closes the program.
measure() {
  start_program "$@"
  main_size="$(window_info "$window" Width)x$(window_info "$window" Height)"
  press_key Return
  local dialog
  dialog=$(wait_for_window "Open picture")
  sleep 0.5
  dialog_size="$(window_info "$dialog" Width)x$(window_info "$dialog" Height)"
  [ "$(window_info "$dialog" "Absolute upper-left X")" -ge 0 ] && [ "$(window_info "$dialog" "Absolute upper-left Y")" -ge 0 ] ||
    fail "the dialog at $* starts off the screen"
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  xdotool key Escape
  wait_until_gone "Open picture"
  close_program
}

# True when SIZE is FACTOR times BASE in both sides, within 10 per cent (Qt lays the dialog out in
# logical pixels: fonts and margins round).
scaled_by() {
  awk -v size="$1" -v base="$2" -v factor="$3" 'BEGIN {
    split(size, s, "x"); split(base, b, "x")
    for (i = 1; i <= 2; i++) { r = s[i] / (b[i] * factor); if (r < 0.9 || r > 1.1) exit 1 }
  }'
}

set_font_dpi 96
measure "$program"
base=$dialog_size

# Each row: font dpi, QT_SCALE_FACTOR (or -), the dialog's factor, the main window's size.
while read -r dpi qt_factor factor main; do
  set_font_dpi "$dpi"
  if [ "$qt_factor" = - ]; then measure "$program"; else measure env QT_SCALE_FACTOR="$qt_factor" "$program"; fi
  scaled_by "$dialog_size" "$base" "$factor" ||
    fail "at $dpi dpi (QT_SCALE_FACTOR $qt_factor) the dialog is $dialog_size, not $factor times $base"
  [ "$main_size" = "$main" ] || fail "at $dpi dpi (QT_SCALE_FACTOR $qt_factor) the main window is $main_size, not $main"
done <<'ROWS'
144 - 1.5 545x79
192 - 2 1090x158
96 2 2 1090x158
ROWS
echo PASS
