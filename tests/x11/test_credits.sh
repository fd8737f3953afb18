#!/usr/bin/env bash
# The credits on a real X server with a window manager: after the close a borderless 439x200 window
# at 292,284 shows red text on black in front of the still visible main window; clicks and keys
# during the pause change nothing; the process ends with code 0, no sooner than 1.1 s after the
# close (how much later depends on the machine's load, so only that it ends is checked). The same
# holds when the main window was minimised before it was closed.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$1

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits for the program to end, polling finely; sets exit_code. Not run in $(...): a subshell
# cannot wait for the program, its parent's child.
wait_for_exit_closely() {
  local deadline=$(($(now_ms) + $1 * 1000))
  while kill -0 "$program_pid" 2>/dev/null; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "the program did not end within $1 s"
    sleep 0.01
  done
  exit_code=0
  wait "$program_pid" || exit_code=$?
  program_pid=""
}

# "count r,g,b" lines for the colours inside a rectangle of a picture.
colours_in() {
  convert "$1" -crop "$2" +repage -depth 8 -format %c histogram:info: |
    sed -n 's/^ *\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2,\3,\4/p'
}

# Alt+F4 on the active main window, as a user closes it.
close_active() {
  activate_window "$1"
  xdotool key alt+F4
}

# A minimised window cannot take keys: the close comes from elsewhere, as from a task bar.
close_minimised() {
  xdotool windowminimize --sync "$1"
  sleep 0.2
  wmctrl -c "Vantrel ToolBar"
}

# Closes the program one way, then checks the credits during the pause and the end.
check_credits() {
  local how=$1 shot="$work_dir/$1.png"
  start_program "$program"
  read_client_position
  local main=$window

  "$how" "$main"
  local closed_at ended_at credits place frame
  closed_at=$(now_ms)
  credits=$(wait_for_window signature)
  sleep 0.3
  screenshot "$shot"
  place="$(window_info "$credits" "Absolute upper-left X"),$(window_info "$credits" "Absolute upper-left Y")"
  place+=" $(window_info "$credits" Width)x$(window_info "$credits" Height)"
  frame=$(xprop -id "$credits" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  # Input during the pause is never handled.
  xdotool mousemove 400 300 click 1 key Return key Escape
  wait_for_exit_closely 10
  ended_at=$(now_ms)

  [ "$exit_code" = 0 ] || fail "$how: exit code $exit_code"
  elapsed=$((ended_at - closed_at))
  [ "$elapsed" -ge 1100 ] || fail "$how: ended $elapsed ms after the close, before the pause was over"
  [ "$place" = "292,284 439x200" ] || fail "$how: the credits window is at $place"
  [ "$frame" = "0 0 0 0" ] || fail "$how: the credits window has a frame: $frame"

  # Only red on black inside the window: the main window's white help band lies under it.
  local colours total
  colours=$(colours_in "$shot" 439x200+292+284)
  total=$(awk '{ n += $1 } END { print n }' <<<"$colours")
  [ "$total" = 87800 ] || fail "$how: the credits area is not 439x200: $total pixels"
  awk '{ split($2, c, ","); if (c[2] != 0 || c[3] != 0) bad = 1 } END { exit bad }' <<<"$colours" ||
    fail "$how: the credits area holds more than red on black: $colours"
  [ "$(pixel_of "$shot" 292 284)" = "0,0,0" ] || fail "$how: the credits' corner is not black"
  for label in 155x30+297+289 195x95+402+334 80x25+637+459; do
    colours_in "$shot" "$label" | grep -q " 255,0,0$" || fail "$how: no red text in the label at $label"
  done

  # The main window, unless minimised, is still there behind it, unchanged: its cursor ring on slot 0.
  [ "$how" = close_minimised ] && return 0
  [ "$(pixel_of "$shot" "$client_x" $((client_y + 40)))" = "0,255,0" ] ||
    fail "$how: the main window is not visible during the pause"
}

start_x 1024x768x24
check_credits close_active
active_ms=$elapsed
check_credits close_minimised
echo "PASS: credits on screen; ended $active_ms ms (Alt+F4) and $elapsed ms (minimised) after the close"
