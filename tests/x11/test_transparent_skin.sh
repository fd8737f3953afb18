#!/usr/bin/env bash
# An RGBA skin given on the command line, on a real X server: a fully transparent part of the strip
# shows the checkerboard of 4x4 squares in greys 192 and 128, an opaque part the skin's colours, and
# a half transparent part the skin's colour mixed half with the checkerboard.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")
skin="$work_dir/alpha.emuletoolbar.kad02.png"
export WINEPREFIX="$work_dir/no-prefix"

# Slots 0 to 4 opaque (the cursor ring is on slot 0), 5 to 9 fully transparent, 10 to 13 a colour
# at half alpha.
convert -size 448x32 xc:'rgba(0,0,0,0)' \
  -fill 'rgb(30,140,220)' -draw 'rectangle 0,0 159,31' \
  -fill 'rgba(250,20,20,0.5)' -draw 'rectangle 320,0 447,31' \
  -define png:color-type=6 "$skin"

start_x 1024x768x24
start_program "$program" "$skin"
read_client_position
wait_for_slot_colour 3 30,140,220 "an opaque slot does not show the skin's colour"

at() { pixel_of "$work_dir/screen.png" $((client_x + $1)) $((client_y + 32 + $2)); }
for point in "160 0 192" "163 3 192" "164 0 128" "160 4 128" "164 4 192" "168 4 128" "287 31 192"; do
  read -r x y grey <<<"$point"
  [ "$(at "$x" "$y")" = "$grey,$grey,$grey" ] || fail "a transparent pixel at $x,$y shows $(at "$x" "$y"), not grey $grey"
done
# ImageMagick stores alpha 0.5 as 128: (250 x 128 + 192 x 127 + 127) / 255 = 221 over the light grey.
[ "$(at 320 0)" = "221,106,106" ] || fail "a half transparent pixel shows $(at 320 0)"
close_program
echo PASS
