#!/usr/bin/env bash
# A key held past the keyboard's auto-repeat delay, on a real X server with auto-repeat on: the
# dialog that key opened gets nothing of that press. S held opens the save dialog with the opened
# skin's name filled in, and that name, not a row of "s", is what Return then writes. Return held
# opens the open dialog; there, Return held on a path in a missing folder brings up the box that
# says so, which its repeats would close again, and the box stays until Return is pressed anew.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
suffix=.emuletoolbar.kad02.png
mkdir -p "$work_dir/skins" "$work_dir/current"
cd "$work_dir/current"
export WINEPREFIX="$work_dir/no-prefix"

make_slot_pictures "$work_dir"
skin="$work_dir/skins/blue$suffix"
"$program" --build "$work_dir/skins/blue" "${slot_pictures[@]}" >/dev/null || fail "could not build the skin"

# Auto-repeat on, after 250 ms, every 33 ms.
start_x 1024x768x24 r -ardelay 250 -arinterval 33
start_program "$program" "$skin"
read_client_position

# Held 1.5 s: some thirty repeats after the 250 ms delay, all while the dialog is up.
hold_key() {
  xdotool keydown "$1"
  sleep 1.5
  xdotool keyup "$1"
  sleep 0.3
}

rm "$skin"
hold_key s
type_into_dialog "Save "
wait_for_file "$skin" || fail "the held S's dialog did not write the skin back; the skins folder holds: $(ls -A "$work_dir/skins")"
[ "$(ls -A "$work_dir/skins")" = "blue$suffix" ] || fail "the skins folder holds: $(ls -A "$work_dir/skins")"
[ -z "$(ls -A "$work_dir/current")" ] || fail "the current folder got: $(ls -A "$work_dir/current")"
wait_until_gone "Save "
activate_window "$window"

# The dialog and the box over it have the same title.
open_picture_windows() { xdotool search --onlyvisible --name "^Open picture\$" 2>/dev/null | wc -l; }

convert -size 5x3 xc:rgb\(200,40,90\) "$work_dir/red.png"
hold_key Return
dialog=$(wait_for_window "Open picture")
sleep 0.5
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool type --delay 10 "/nowhere/red.png"
hold_key Return
sleep 0.5
[ "$(open_picture_windows)" = 2 ] || fail "the box over the open dialog did not stay while Return was held"
xdotool key Return
for _ in $(seq 100); do
  [ "$(open_picture_windows)" = 1 ] && break
  sleep 0.05
done
[ "$(open_picture_windows)" = 1 ] || fail "Return pressed anew did not close the box"
xdotool key ctrl+a  # the typed path, to be replaced
type_into_dialog "Open picture" "$work_dir/red.png"
wait_until_gone "Open picture"
sleep 0.5
[ "$(slot_colour 0)" = "200,40,90" ] || fail "slot 0 is $(slot_colour 0) after the held Return's dialog"
close_program
echo PASS
