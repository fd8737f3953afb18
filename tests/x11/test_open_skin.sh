#!/usr/bin/env bash
# A skin given on the command line, on a real X server: the strip on the screen shows the skin's
# pixels, and S then Return in the save dialog it opens write the same file back, byte for byte.
# A 300x200 picture given instead brings up the "Open skin" box over a black strip.
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
suffix=.emuletoolbar.kad02.png
mkdir -p "$work_dir/skins" "$work_dir/current"
cd "$work_dir/current"
export WINEPREFIX="$work_dir/no-prefix"

# A skin this program wrote, a different colour in every slot and detail inside each.
pictures=()
for i in $(seq 0 13); do
  convert -size 32x32 "xc:rgb($((i * 18)),$((250 - i * 15)),$((i * 7 + 40)))" \
    -fill "rgb($((255 - i * 9)),$((i * 11)),200)" -draw "rectangle $i,3 $((i + 12)),20" "$work_dir/p$i.png"
  pictures+=("$work_dir/p$i.png")
done
skin="$work_dir/skins/blue$suffix"
"$program" --build "$work_dir/skins/blue" "${pictures[@]}" >/dev/null || fail "could not build the skin"
cp "$skin" "$work_dir/original.png"

start_x 1024x768x24
start_program "$program" "$skin"
client_x=$(window_info "$window" "Absolute upper-left X")
client_y=$(window_info "$window" "Absolute upper-left Y")

# The strip less the cursor ring around slot 0: slots 1 to 13, and slot 0 inside the ring.
same_region() {
  local geometry=$1 x=$2 y=$3 w=${1%x*} h=${1#*x}
  local differing
  differing=$(compare -metric AE "$work_dir/screen.png[${w}x${h}+$((client_x + x))+$((client_y + 32 + y))]" \
    "$work_dir/original.png[${w}x${h}+$x+$y]" null: 2>&1) || true
  [ "$differing" = 0 ] || fail "$differing pixels of ${geometry}+$x+$y differ from the skin"
}
screenshot "$work_dir/screen.png"
same_region 416x32 32 0
same_region 30x30 1 1

rm "$skin"
press_key s
type_into_dialog "Save "
for _ in $(seq 100); do
  [ -s "$skin" ] && break
  sleep 0.05
done
[ -s "$skin" ] || fail "S then Return did not write $skin; the skins folder holds: $(ls -A "$work_dir/skins")"
cmp -s "$skin" "$work_dir/original.png" || fail "the file written back differs from the skin"
[ -z "$(ls -A "$work_dir/current")" ] || fail "the current folder got: $(ls -A "$work_dir/current")"
close_program

# Not a skin: the box, and behind it the black strip.
convert -size 300x200 xc:yellow "$work_dir/big.png"
start_program "$program" "$work_dir/big.png"
type_into_dialog "Open skin"
wait_until_gone "Open skin"
sleep 0.3
client_x=$(window_info "$window" "Absolute upper-left X")
client_y=$(window_info "$window" "Absolute upper-left Y")
screenshot "$work_dir/screen.png"
maximum=$(convert "$work_dir/screen.png" -crop "416x32+$((client_x + 32))+$((client_y + 32))" -format '%[max]' info:)
[ "$maximum" = 0 ] || fail "the strip is not black after a picture that is no skin"
close_program
echo PASS
