#!/usr/bin/env bash
# A FIFO, a socket and /dev/zero typed into the real open dialog: each is refused at once with a
# message (opening a FIFO used to wait for a writer, with the window frozen), the slot keeps its
# picture, the window goes on repainting, and Alt+F4 still ends the program.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")

convert -size 3x2 xc:'#FF0000' "$work_dir/red.png"
mkfifo "$work_dir/fifo"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work_dir/socket"
start_x 1024x768x24
start_program "$program"
read_client_position

open_picture "$work_dir/red.png"
wait_for_slot_colour 0 255,0,0 "slot 0 is not red"

for path in "$work_dir/fifo" "$work_dir/socket" /dev/zero; do
  open_picture "$path"
  # The message box is the second window of that title: the dialog has closed.
  type_into_dialog "Open picture"
  sleep 0.5
  # A window covering the main window and gone again: what shows is repainted.
  activate_window "$window"
  press_key Right
  press_key Left
  [ "$(slot_colour 0)" = "255,0,0" ] || fail "$path changed slot 0"
  # The cursor box moved and came back: frames are still drawn.
  [ "$(pixel_of "$work_dir/screen.png" "$client_x" $((client_y + 40)))" = "0,255,0" ] || fail "no cursor box after $path"
done

close_program
echo "PASS"
