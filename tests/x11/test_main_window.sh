#!/usr/bin/env bash
# The program on a real X server with a window manager: title, client size, centred position from
# the frame, no resizing, the icon, a held Right key moving the cursor box, and Alt+F4 ending with
# code 0.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$1

start_x 1024x768x24
start_program "$program"

width=$(window_info "$window" Width)
height=$(window_info "$window" Height)
[ "$width" = 545 ] && [ "$height" = 79 ] || fail "client area is ${width}x${height}"

# The frame around the client area: its outer size decides the centred position. A busy window
# manager may frame the window a moment after it appears, so the position is read until it holds.
centred_position() {
  local frame frame_left frame_right frame_top frame_bottom
  frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | sed 's/,//g')
  [ -n "$frame" ] || return 1
  read -r frame_left frame_right frame_top frame_bottom <<<"$frame"
  expected_x=$(((1024 - (545 + frame_left + frame_right)) / 2 + frame_left))
  expected_y=$(((768 - (79 + frame_top + frame_bottom)) / 2 + frame_top))
  read_client_position
  [ "$client_x" = "$expected_x" ] && [ "$client_y" = "$expected_y" ]
}
for _ in $(seq 50); do
  centred_position && break
  sleep 0.1
done
centred_position || fail "client area at $client_x,$client_y, expected ${expected_x:-?},${expected_y:-?}"

# Fixed size: the window manager is told the minimum and maximum are both the client size.
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 545 by 79" <<<"$hints" || fail "no minimum size: $hints"
grep -q "program specified maximum size: 545 by 79" <<<"$hints" || fail "no maximum size: $hints"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
grep -q "_NET_WM_ACTION_CLOSE" <<<"$actions" || fail "cannot be closed: $actions"
grep -q "_NET_WM_ACTION_MINIMIZE" <<<"$actions" || fail "cannot be minimised: $actions"
grep -qE "_NET_WM_ACTION_(MAXIMIZE|RESIZE)" <<<"$actions" && fail "can be maximised or resized: $actions"

# The icon, given once the first frame is shown and read as the PNG it is: none of Qt's image
# plugins is loaded for it.
for _ in $(seq 50); do
  xprop -id "$window" _NET_WM_ICON | grep -q "Icon (48 x 48)" && break
  sleep 0.1
done
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (48 x 48)" || fail "no 48x48 window icon"
plugins=$(grep -o '[^/]*/imageformats/[^ ]*' "/proc/$program_pid/maps" | sort -u || true)
[ -z "$plugins" ] || fail "image plugins are loaded: $plugins"

screenshot "$work_dir/before.png"
[ "$(pixel_of "$work_dir/before.png" "$client_x" $((client_y + 40)))" = "0,255,0" ] || fail "no cursor ring on slot 0"
[ "$(pixel_of "$work_dir/before.png" "$((client_x + 2))" $((client_y + 1)))" = "255,255,255" ] || fail "no white help band"

xdotool keydown Right
sleep 0.3
xdotool keyup Right
sleep 0.2
screenshot "$work_dir/after.png"
[ "$(pixel_of "$work_dir/after.png" "$((client_x + 32))" $((client_y + 40)))" = "0,255,0" ] || fail "the ring did not move to slot 1"
[ "$(pixel_of "$work_dir/after.png" "$((client_x + 64))" $((client_y + 40)))" = "0,0,0" ] || fail "the held key moved more than one slot"
[ "$(pixel_of "$work_dir/after.png" "$client_x" $((client_y + 40)))" = "0,0,0" ] || fail "the ring is still on slot 0"

close_program
echo "PASS"
