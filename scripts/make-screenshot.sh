#!/usr/bin/env bash
# Remakes docs/screenshot.png: the real program on its own Xvfb with openbox, a few slots filled
# through the "Open picture" dialog as a user would, the screen taken and cut to the main window.
# Usage: scripts/make-screenshot.sh [path/to/vantrel-toolbar]   (default: build/vantrel-toolbar)
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$root/build/vantrel-toolbar}")
source "$root/tests/x11/lib.sh"
[ -x "$program" ] || fail "no program at $program; build it first"

# Pictures of every kind the program reads, from ImageMagick's built-in images.
make_pictures() {
  convert rose: "$work_dir/rose.png"
  convert wizard: -resize 25% "$work_dir/wizard.jpg"
  convert granite: -type TrueColor "$work_dir/granite.tga"
  convert netscape: -type TrueColor "$work_dir/netscape.bmp"
  convert -size 64x48 gradient:orange-purple "$work_dir/gradient.png"
  convert -size 40x40 radial-gradient:yellow-navy "$work_dir/radial.png"
}

start_x 1024x768x24
make_pictures
start_program "$program"
for picture in rose.png wizard.jpg granite.tga netscape.bmp gradient.png radial.png; do
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  # The dialog focuses its "File name" field: the full path and Return take it.
  open_picture "$work_dir/$picture"
  wait_until_gone "Open picture"
  press_key Right
done
sleep 0.3

# The outer rectangle of the main window: the client area and openbox's frame around it.
read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
x=$(($(window_info "$window" "Absolute upper-left X") - left))
y=$(($(window_info "$window" "Absolute upper-left Y") - top))
width=$(($(window_info "$window" Width) + left + right))
height=$(($(window_info "$window" Height) + top + bottom))
screenshot "$work_dir/screen.png"
mkdir -p "$root/docs"
convert "$work_dir/screen.png" -crop "${width}x${height}+${x}+${y}" +repage "$root/docs/screenshot.png"

close_program
echo "wrote $root/docs/screenshot.png (${width}x${height})"
