#!/usr/bin/env bash
# The program on a real X server with no window manager: with no frame around it, the window is
# centred as its client area alone, shows its first frame there, and ends with code 0 when its
# window is destroyed (no window manager, so no Alt+F4).
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$1

start_x_alone 1024x768x24
launch_program "$program"
wait_for_first_frame
expected="$(((1024 - 545) / 2)),$(((768 - 79) / 2))"
[ "$client_x,$client_y" = "$expected" ] || fail "client area at $client_x,$client_y, expected $expected"

xdotool windowclose "$window"
expect_clean_exit "its window was destroyed"
echo "PASS"
