# Shared by the real-X tests: a private Xvfb with openbox, torn down when the test exits, and
# small helpers to find the program's window, answer its dialogs, close it and read pixels off the
# screen.
# Usage: source lib.sh; start_x [WIDTHxHEIGHTxDEPTH]; ... (cleanup runs on exit)

set -euo pipefail

x_pids=()
program_pid=""
work_dir=$(mktemp -d /tmp/vantrel-x11-XXXXXX)

# The program and the tools never see the real home folder: Qt's dialogs keep their history there.
export HOME="$work_dir/home" XDG_CONFIG_HOME="$work_dir/home/.config" XDG_DATA_HOME="$work_dir/home/.local/share"
export XDG_CACHE_HOME="$work_dir/home/.cache" XDG_STATE_HOME="$work_dir/home/.local/state" XDG_RUNTIME_DIR="$work_dir/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  for pid in "${x_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work_dir"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Fails the test after the given seconds, so that no step can wait forever; cleanup still runs.
# A step stuck on the X server is freed by stopping the server a moment later.
start_watchdog() {
  local seconds=$1 test_pid=$$ xvfb_pid=$2
  (sleep "$seconds" && kill -ALRM "$test_pid" && sleep 2 && kill "$xvfb_pid") >/dev/null 2>&1 &
  x_pids+=($!)
  trap "fail 'the test took more than $seconds s'" ALRM
}

# Starts Xvfb on a free display number and openbox on it, under a 120 s watchdog; exports DISPLAY.
start_x() {
  local screen=${1:-1024x768x24}
  exec 9<> "$work_dir/displayfd"
  Xvfb -displayfd 9 -screen 0 "$screen" -nolisten tcp >"$work_dir/xvfb.log" 2>&1 &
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
  openbox >"$work_dir/openbox.log" 2>&1 &
  x_pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

# The desktop's font dpi (a 200% desktop sets 192): Xft.dpi in the root window's X resources, read
# by programs as they start. openbox keeps the server from resetting, which would drop it.
set_font_dpi() {
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:"$'\t'"$1"$'\n'
}

# Starts the program (with any arguments) in the background and waits for its main window, which
# it activates; sets program_pid and window.
start_program() {
  "$@" >"$work_dir/program.log" 2>&1 &
  program_pid=$!
  window=$(wait_for_window "Vantrel ToolBar")
  sleep 0.5
  xdotool windowactivate --sync "$window" 2>/dev/null || true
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

# Waits for the program to end within the given seconds; sets exit_code and exit_seconds (the
# time from the call to the end).
wait_for_exit() {
  local seconds=$1 started
  started=$(date +%s.%N)
  for _ in $(seq $((seconds * 200))); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      exit_code=0
      wait "$program_pid" || exit_code=$?
      exit_seconds=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.3f", b - a }')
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

# Waits for the dialog or message box of that title, makes it active, types the text (if any) into
# the field that has the focus and presses Return.
type_into_dialog() {
  local title=$1 text=${2:-} dialog
  dialog=$(wait_for_window "$title")
  sleep 0.5
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  [ -z "$text" ] || xdotool type --delay 10 "$text"
  xdotool key Return
}

# Types a path into the open dialog that Return brings up, and accepts it.
open_picture() {
  press_key Return
  type_into_dialog "Open picture" "$1"
  sleep 0.5
}

# Alt+F4 on the main window, as a user closes it.
close_main_window() {
  xdotool windowactivate --sync "$window" 2>/dev/null || true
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
