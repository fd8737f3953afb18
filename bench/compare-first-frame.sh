#!/usr/bin/env bash
# Measures the main window's first frame against a bare Qt window of the same size, on a private
# Xvfb, first without a window manager and then under openbox (the real-X tests' one): the
# commands take turns in one first-frame run, and each is given as a ratio to the bare window.
# The goal is the bare window plus the program's one deliberate wait of 1/61 s before its first
# present; "goal ratio" is the program's time against that. Any further programs (as an earlier
# build's vantrel-toolbar) are measured beside it.
# Usage: bench/compare-first-frame.sh BUILD_FOLDER [RUNS [PROGRAM...]]
# Needs Xvfb and openbox (the real-X tests' packages), and xprop (x11-utils).
set -euo pipefail
build=$(cd "${1:?usage: bench/compare-first-frame.sh BUILD_FOLDER [RUNS [PROGRAM...]]}" && pwd)
runs=${2:-20}
shift $(($# < 2 ? $# : 2))
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The programs see neither the real home folder nor a desktop's platform theme.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP DESKTOP_SESSION WAYLAND_DISPLAY

# A black root (-br): before its first paint a window shows what lies under it.
exec 9<> "$work/displayfd"
Xvfb -displayfd 9 -screen 0 1024x768x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
number=""
for _ in $(seq 100); do
  number=$(head -n1 "$work/displayfd" 2>/dev/null || true)
  [ -n "$number" ] && break
  sleep 0.05
done
[ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"

commands=("$build/bench/bare-qt-window" -- "$build/vantrel-toolbar")
for program in "$@"; do commands+=(-- "$program"); done

# The first-frame lines, with the goal ratio added to the program's.
measure() {
  echo "## $1 ($runs runs each, medians)"
  "$build/bench/first-frame" "$runs" "${commands[@]}" | awk '
    NR == 1 { bare = $3 }
    { goal = NR == 1 ? "" : sprintf("  goal ratio %.2f", $3 / (bare + 1000 / 61)); print $0 goal }'
  echo
}

measure "Without a window manager"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
  sleep 0.05
done
# openbox announces itself before it has settled: a window mapped in the moment after may never
# be shown, and the bare window paints only once.
sleep 1
measure "Under openbox"
