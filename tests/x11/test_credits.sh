#!/usr/bin/env bash
# The credits on a real X server with a window manager: after Alt+F4 a borderless 439x200 window at
# 292,284 shows red text on black in front of the still visible main window; clicks and keys during
# the pause change nothing; the process ends with code 0 between 1.1 s and 1.5 s after the close.
source "$(dirname "$0")/lib.sh"
program=$1

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits for the program to end, polling finely; prints the exit code.
wait_for_exit_closely() {
  local deadline=$(($(now_ms) + $1 * 1000))
  while kill -0 "$program_pid" 2>/dev/null; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "the program did not end within $1 s"
    sleep 0.01
  done
  local code=0
  wait "$program_pid" || code=$?
  program_pid=""
  echo "$code"
}

# "count r,g,b" lines for the colours inside a rectangle of a picture.
colours_in() {
  convert "$1" -crop "$2" +repage -depth 8 -format %c histogram:info: |
    sed -n 's/^ *\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2,\3,\4/p'
}

start_x 1024x768x24
start_program "$program"
main=$(wait_for_window "Vantrel ToolBar")
sleep 0.5
main_x=$(window_info "$main" "Absolute upper-left X")
main_y=$(window_info "$main" "Absolute upper-left Y")

xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+F4
closed_at=$(now_ms)
credits=$(wait_for_window signature)
sleep 0.3
screenshot "$work_dir/credits.png"
credits_place="$(window_info "$credits" "Absolute upper-left X"),$(window_info "$credits" "Absolute upper-left Y")"
credits_place+=" $(window_info "$credits" Width)x$(window_info "$credits" Height)"
credits_frame=$(xprop -id "$credits" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
shot_at=$(now_ms)

# Input during the pause is never handled.
xdotool mousemove 400 300 click 1 key Return key Escape
code=$(wait_for_exit_closely 10)
ended_at=$(now_ms)

[ "$code" = 0 ] || fail "exit code $code"
elapsed=$((ended_at - closed_at))
[ "$((shot_at - closed_at))" -lt 1100 ] || fail "the screenshot came after the pause"
[ "$elapsed" -ge 1100 ] && [ "$elapsed" -le 1500 ] || fail "ended $elapsed ms after the close"

[ "$credits_place" = "292,284 439x200" ] || fail "the credits window is at $credits_place"
[ "$credits_frame" = "0 0 0 0" ] || fail "the credits window has a frame: $credits_frame"

credits_colours=$(colours_in "$work_dir/credits.png" 439x200+292+284)
total=$(awk '{ n += $1 } END { print n }' <<<"$credits_colours")
[ "$total" = 87800 ] || fail "the credits area is not 439x200: $total pixels"
awk '{ split($2, c, ","); if (c[2] != 0 || c[3] != 0) bad = 1 } END { exit bad }' <<<"$credits_colours" ||
  fail "the credits area holds more than red on black: $credits_colours"
grep -q " 255,0,0$" <<<"$credits_colours" || fail "no red text in the credits area"
[ "$(pixel_of "$work_dir/credits.png" 292 284)" = "0,0,0" ] || fail "the credits' corner is not black"
for label in 155x30+297+289 195x95+402+334 80x25+637+459; do
  colours_in "$work_dir/credits.png" "$label" | grep -q " 255,0,0$" || fail "no red text in the label at $label"
done

# The main window is still there behind it, unchanged: its cursor ring on slot 0.
[ "$(pixel_of "$work_dir/credits.png" "$main_x" $((main_y + 40)))" = "0,255,0" ] ||
  fail "the main window is not visible during the pause"
echo "PASS: credits on screen; the program ended $elapsed ms after the close"
