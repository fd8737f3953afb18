#!/usr/bin/env bash
# The main window destroyed by another X client (xdotool windowclose destroys it without a close
# request) counts as a close: the credits show for their pause and the program ends with code 0,
# instead of running on with no window.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$1

start_x 1024x768x24
start_program "$program"
destroyed_at=$(date +%s%N)
xdotool windowclose "$window"
wait_for_window signature >/dev/null
expect_clean_exit "the window was destroyed"
elapsed_ms=$((($(date +%s%N) - destroyed_at) / 1000000))
[ "$elapsed_ms" -ge 1100 ] || fail "ended $elapsed_ms ms after the loss: the credits were not shown for their pause"
echo "PASS: credits shown, ended $elapsed_ms ms after the window was destroyed"
