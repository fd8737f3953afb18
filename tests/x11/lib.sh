# Shared by the real-X tests: a private Xvfb with openbox (or alone), torn down when the test exits, and
# small helpers to find the program's window, activate it, answer its dialogs, close it, make
# pictures for its slots and read pixels off the screen.
# Usage: source lib.sh; start_x [WIDTHxHEIGHTxDEPTH [XVFB OPTION...]]; ... (cleanup runs on exit);
# start_x_alone in place of start_x for no window manager.
# shellcheck shell=bash

set -euo pipefail

x_pids=()
program_pid=""
work_dir=$(mktemp -d /tmp/vantrel-x11-XXXXXX)

# The program and the tools never see the real home folder: Qt's dialogs keep their history there.
export HOME="$work_dir/user-home" XDG_CONFIG_HOME="$work_dir/user-home/.config" XDG_DATA_HOME="$work_dir/user-home/.local/share"
export XDG_CACHE_HOME="$work_dir/user-home/.cache" XDG_STATE_HOME="$work_dir/user-home/.local/state" XDG_RUNTIME_DIR="$work_dir/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A bare X server, no desktop: Qt picks no platform theme, so the dialogs are Qt's own widgets.
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work_dir"
}
trap cleanup EXIT

# Ends the test with the reason and the end of what the program wrote, which often tells why.
fail() {
  echo "FAIL: $*" >&2
  if [ -f "$work_dir/program.log" ]; then
    if [ -s "$work_dir/program.log" ]; then
      echo "The end of the program's output:" >&2
      tail -n 20 "$work_dir/program.log" >&2
    else
      echo "The program wrote nothing." >&2
    fi
  fi
  exit 1
}

# Fails the test after the given seconds, so that no step can wait forever; cleanup still runs.
# A step stuck on the X server is freed by stopping the server a moment later.
start_watchdog() {
  local seconds=$1 test_pid=$$ xvfb_pid=$2
  (sleep "$seconds" && kill -ALRM "$test_pid" && sleep 2 && kill "$xvfb_pid") >/dev/null 2>&1 &
  x_pids+=($!)
  watchdog_seconds=$seconds
  trap 'fail "the test took more than $watchdog_seconds s"' ALRM
}

# Starts Xvfb on a free display number and openbox on it, under a 120 s watchdog; exports DISPLAY.
# Any further arguments go to Xvfb.
start_x() {
  start_x_alone "$@"
  openbox >"$work_dir/openbox.log" 2>&1 &
  x_pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

# start_x with no window manager: windows have no frame and stay where their programs put them.
start_x_alone() {
  local screen=${1:-1024x768x24}
  shift || true
  exec 9<> "$work_dir/displayfd"
  Xvfb -displayfd 9 -screen 0 "$screen" -nolisten tcp "$@" >"$work_dir/xvfb.log" 2>&1 &
  x_pids+=($!)
  start_watchdog 120 $!
  local number=""
  for _ in $(seq 100); do
    number=$(head -n1 "$work_dir/displayfd" 2>/dev/null || true)
    [ -n "$number" ] && break
    sleep 0.05
  done
  [ -n "$number" ] || fail "Xvfb did not start"
  export DISPLAY=":$number"
  unset WAYLAND_DISPLAY
}

# The desktop's font dpi (a 200% desktop sets 192): Xft.dpi in the root window's X resources, read
# by programs as they start. openbox keeps the server from resetting, which would drop it.
set_font_dpi() {
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:"$'\t'"$1"$'\n'
}

# Starts the program (with any arguments) in the background and waits for its main window, which
# it activates; sets program_pid and window.
start_program() {
  launch_program "$@"
  activate_window "$window"
  wait_for_first_frame
}

# Waits until the main window shows a frame (the help band's white at the client area's top left),
# for 10 s at most: a window can be mapped before its first paint, and placed by the window
# manager after it is mapped, so its place is read anew each time.
wait_for_first_frame() {
  local shown=""
  for _ in $(seq 100); do
    read_client_position "$window"
    screenshot "$work_dir/screen.png"
    shown=$(pixel_of "$work_dir/screen.png" $((client_x + 2)) $((client_y + 2)))
    [ "$shown" = "255,255,255" ] && return 0
    sleep 0.1
  done
  fail "the main window shows no frame: $shown at its client area's top left, $client_x,$client_y"
}

# start_program without the activation, for a start that shows a box over the main window.
launch_program() {
  "$@" >"$work_dir/program.log" 2>&1 &
  program_pid=$!
  window=$(wait_for_window "Vantrel ToolBar")
}

# Makes the window the active one and waits until it is, for 15 s at most, asking again every
# second: on a cold start, or a machine under load, the window manager may not yet have taken the
# window on when it is first asked, and keys sent then go nowhere.
activate_window() {
  local id=$1 active="" attempt
  for attempt in $(seq 0 149); do
    active=$(xdotool getactivewindow 2>/dev/null || true)
    [ "$active" = "$id" ] && return 0
    if [ $((attempt % 10)) = 0 ]; then xdotool windowactivate "$id" 2>/dev/null || true; fi
    sleep 0.1
  done
  fail "the window '$(xdotool getwindowname "$id" 2>/dev/null || echo "$id")' did not become active;" \
    "the active one is '$(xdotool getwindowname "$active" 2>/dev/null || echo "${active:-none}")'"
}

# Where the client area of the window (the program's main window when none is named) is on the
# screen: sets client_x and client_y.
read_client_position() {
  client_x=$(window_info "${1:-$window}" "Absolute upper-left X")
  client_y=$(window_info "${1:-$window}" "Absolute upper-left Y")
}

# Waits until a visible window with that exact title exists; prints its id.
wait_for_window() {
  local title=$1 id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  fail "no window titled '$title'"
}

# Waits for the program to end within the given seconds; sets exit_code.
wait_for_exit() {
  local seconds=$1
  for _ in $(seq $((seconds * 200))); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      exit_code=0
      wait "$program_pid" || exit_code=$?
      program_pid=""
      return 0
    fi
    sleep 0.005
  done
  fail "the program did not end within $seconds s"
}

# Holds a key for a few frames, as a person would.
press_key() {
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
  sleep 0.1
}

# Waits until no visible window has that exact title.
wait_until_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  fail "the window titled '$1' is still there"
}

# Waits until the file exists and is not empty, for 5 s at most; false if it never is.
wait_for_file() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

# Waits until the window of that id is no longer shown.
wait_until_unmapped() {
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable" || return 0
    sleep 0.05
  done
  fail "the window '$(xdotool getwindowname "$1" 2>/dev/null || echo "$1")' is still shown"
}

# Waits for the dialog or message box of that title, makes it active, types the text (if any) into
# the field that has the focus and presses Return; sets dialog to the window's id.
type_into_dialog() {
  local title=$1 text=${2:-}
  dialog=$(wait_for_window "$title")
  activate_window "$dialog"
  [ -z "$text" ] || xdotool type --delay 10 "$text"
  xdotool key Return
}

# Types a path into the open dialog that Return brings up, accepts it and waits until the dialog
# has gone (a message box of the same title may follow it).
open_picture() {
  press_key Return
  type_into_dialog "Open picture" "$1"
  wait_until_unmapped "$dialog"
}

# Alt+F4 on the main window, as a user closes it.
close_main_window() {
  activate_window "$window"
  xdotool key --window "$window" alt+F4
}

# The program must end within 10 s with exit code 0; the words say after what.
expect_clean_exit() {
  wait_for_exit 10
  [ "$exit_code" = 0 ] || fail "exit code $exit_code after $1"
}

close_program() {
  close_main_window
  expect_clean_exit Alt+F4
}

# The screen as a PNG file.
screenshot() {
  import -window root "$1"
}

# "R,G,B" of one pixel of a picture file.
pixel_of() {
  convert "$1" -format "%[fx:int(255*u.p{$2,$3}.r)],%[fx:int(255*u.p{$2,$3}.g)],%[fx:int(255*u.p{$2,$3}.b)]" info:
}

# Field of xwininfo for a window, e.g. "Absolute upper-left X".
window_info() {
  xwininfo -id "$1" | sed -n "s/^ *$2: *//p"
}

# The number of pixels in which two pictures differ; each may be a region, as FILE[WxH+X+Y].
differing_pixels() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# "R,G,B" of a pixel inside a slot on the screen, with the strip 32 pixels below the client area's
# top (read_client_position); the screenshot stays in $work_dir/screen.png.
slot_colour() {
  screenshot "$work_dir/screen.png"
  pixel_of "$work_dir/screen.png" $((client_x + 32 * $1 + 10)) $((client_y + 32 + 10))
}

# Waits until slot SLOT shows COLOUR ("R,G,B") on the screen, for 10 s at most; WHY, if given, is
# what the failure says instead of the colours.
wait_for_slot_colour() {
  local slot=$1 colour=$2 shown=""
  for _ in $(seq 100); do
    shown=$(slot_colour "$slot")
    [ "$shown" = "$colour" ] && return 0
    sleep 0.1
  done
  fail "${3:-slot $slot shows $shown, not $colour}"
}

# Fails unless a region of the strip in the screenshot $work_dir/screen.png, SIZE (WxH) at X,Y of
# the strip, equals that region of a skin file; WHAT names the region in the message.
expect_strip_region() {
  local skin=$1 size=$2 x=$3 y=$4 what=${5:-"the strip's $2+$3+$4"} differing
  differing=$(differing_pixels "$work_dir/screen.png[$size+$((client_x + x))+$((client_y + 32 + y))]" "${skin}[$size+$x+$y]")
  [ "$differing" = 0 ] || fail "$differing pixels of $what differ from that part of $(basename "$skin")"
}

# Fourteen 32x32 pictures FOLDER/p0.png ... p13.png for a skin's slots, each of its own colour with
# a bar of another colour at its own place; sets slot_pictures to their paths in slot order.
make_slot_pictures() {
  local i
  slot_pictures=()
  for i in $(seq 0 13); do
    convert -size 32x32 "xc:rgb($((i * 18)),$((250 - i * 15)),$((i * 7 + 40)))" \
      -fill "rgb($((255 - i * 9)),$((i * 11)),200)" -draw "rectangle $i,3 $((i + 12)),20" "$1/p$i.png"
    slot_pictures+=("$1/p$i.png")
  done
}
