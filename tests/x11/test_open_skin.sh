#!/usr/bin/env bash
# A skin given on the command line, on a real X server: the strip on the screen shows the skin's
# pixels, and S then Return in the save dialog it opens write the same file back, byte for byte;
# so too for a skin whose folder and name hold a byte that is not UTF-8, which Qt cannot show.
# A 300x200 picture given instead goes into slot 1, with no box.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
suffix=.emuletoolbar.kad02.png
mkdir -p "$work_dir/skins" "$work_dir/current"
cd "$work_dir/current"
export WINEPREFIX="$work_dir/no-prefix"

# A skin this program wrote, a different colour in every slot and detail inside each.
make_slot_pictures "$work_dir"
skin="$work_dir/skins/blue$suffix"
"$program" --build "$work_dir/skins/blue" "${slot_pictures[@]}" >/dev/null || fail "could not build the skin"
cp "$skin" "$work_dir/original.png"

start_x 1024x768x24
start_program "$program" "$skin"

# The strip less the cursor ring around slot 0: slots 1 to 13, and slot 0 inside the ring. On a
# loaded machine the window may be centred, and its first frame shown, a moment after it appears:
# its place is read again until slot 2 shows the skin's colour there.
slot_2=$(pixel_of "$work_dir/original.png" 42 10)
for _ in $(seq 50); do
  read_client_position
  [ "$(slot_colour 1)" = "$slot_2" ] && break
  sleep 0.1
done
screenshot "$work_dir/screen.png"
expect_strip_region "$work_dir/original.png" 416x32 32 0
expect_strip_region "$work_dir/original.png" 30x30 1 1

rm "$skin"
press_key s
type_into_dialog "Save "
wait_for_file "$skin" || fail "S then Return did not write $skin; the skins folder holds: $(ls -A "$work_dir/skins")"
cmp -s "$skin" "$work_dir/original.png" || fail "the file written back differs from the skin"
[ -z "$(ls -A "$work_dir/current")" ] || fail "the current folder got: $(ls -A "$work_dir/current")"
close_program

odd_folder="$work_dir/caf"$'\xe9'
odd_name="blu"$'\xe9'"$suffix"
mkdir "$odd_folder"
cp "$work_dir/original.png" "$odd_folder/$odd_name"
start_program "$program" "$odd_folder/$odd_name"
rm "$odd_folder/$odd_name"
press_key s
type_into_dialog "Save "
wait_for_file "$odd_folder/$odd_name" || true
listing=$(ls -A "$odd_folder" | od -An -c | tr -s ' ')
[ "$(ls -A "$odd_folder")" = "$odd_name" ] || fail "the folder of the skin holds:$listing"
cmp -s "$odd_folder/$odd_name" "$work_dir/original.png" || fail "the file written back differs from the skin"
[ -z "$(ls -A "$work_dir/current")" ] || fail "the current folder got: $(ls -A "$work_dir/current")"
close_program

# Not a skin: a 300x200 picture goes into slot 1, as a drop on it would, and the rest of the strip
# stays black; no box comes up.
convert -size 300x200 xc:yellow "$work_dir/big.png"
start_program "$program" "$work_dir/big.png"
read_client_position
wait_for_slot_colour 0 255,255,0 "slot 1 does not show the picture's yellow"
maximum=$(convert "$work_dir/screen.png" -crop "416x32+$((client_x + 32))+$((client_y + 32))" -format '%[max]' info:)
[ "$maximum" = 0 ] || fail "the strip past slot 1 is not black after a picture that is no skin"
xdotool search --onlyvisible --name "^Open (skin|picture)\$" >/dev/null 2>&1 && fail "a box came up for a picture"
close_program
echo PASS
