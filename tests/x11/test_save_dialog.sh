#!/usr/bin/env bash
# The real save dialog on a real X server: S opens "Save " in the client's skins folder inside the
# Wine prefix, a full path typed into it and Return write NAME.emuletoolbar.kad02.png there, a PNG
# of the fresh (black) 448x32 strip, and the main window is active again afterwards. The second
# save starts in the folder of the first: a bare name typed there is saved beside it.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")

skins="$work_dir/prefix/drive_c/Program Files/eMule/skins"
mkdir -p "$skins" "$work_dir/current" "$work_dir/out"
export WINEPREFIX="$work_dir/prefix"
cd "$work_dir/current"

# S, then the typed name and Return in the save dialog; waits until the file is there.
save_as() {
  press_key s
  type_into_dialog "Save " "$1"
  wait_for_file "$2" && return 0
  fail "no $2; out holds: $(ls -A "$work_dir/out")"
}

start_x 1024x768x24
start_program "$program"

saved="$work_dir/out/mybar.emuletoolbar.kad02.png"
save_as "$work_dir/out/mybar" "$saved"
[ "$(ls -A "$work_dir/out")" = "mybar.emuletoolbar.kad02.png" ] || fail "out holds: $(ls -A "$work_dir/out")"
[ -z "$(ls -A "$work_dir/current")" ] || fail "the current folder got: $(ls -A "$work_dir/current")"
[ -z "$(ls -A "$skins")" ] || fail "the skins folder got: $(ls -A "$skins")"

check=$(pngcheck -v "$saved") || fail "pngcheck refused the file: $check"
grep -q "448 x 32 image, 24-bit RGB, non-interlaced" <<<"$check" || fail "not a 448x32 RGB image: $check"
chunks=$(sed -n 's/^ *chunk \([A-Za-z]*\) at offset.*/\1/p' <<<"$check" | uniq | tr '\n' ' ')
[ "$chunks" = "IHDR IDAT IEND " ] || fail "chunks: $chunks"
[ "$(identify -format '%w %h %[max]' "$saved")" = "448 32 0" ] || fail "not the black strip: $(identify "$saved")"

for _ in $(seq 40); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
  sleep 0.05
done
[ "$(xdotool getactivewindow)" = "$window" ] || fail "the main window is not active after the dialog"

# A bare name: saved beside the first file only if the dialog started in its folder.
save_as second "$work_dir/out/second.emuletoolbar.kad02.png"

close_program
echo "PASS"
