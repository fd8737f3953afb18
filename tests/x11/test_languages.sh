#!/usr/bin/env bash
# The program in German and in Chinese on a real X server: it maps Qt's own translation of its
# dialogs (qtbase_LANG.qm; the program reads its own whole, so only Qt's stays mapped); Return brings up the open dialog titled in the language,
# and a missing file the box of the same title. In the C locale neither translation is mapped. The
# window's title and its frame, help line and all, are the same in every language.
source "$(dirname "$0")/lib.sh"
program=$(realpath "$1")

# Waits until a visible window of the program has exactly that title (_NET_WM_NAME, UTF-8: the
# search by name compares bytes in the C locale); prints its id.
wait_for_title() {
  local title=$1 id
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --classname vantrel-toolbar 2>/dev/null || true); do
      [ "$(xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')" = "$title" ] &&
        { echo "$id"; return 0; }
    done
    sleep 0.05
  done
  fail "no window titled '$title'"
}

# The translations the running program has mapped, one file name a line.
mapped_translations() {
  grep -o '[^/ ]*\.qm$' "/proc/$program_pid/maps" | sort -u | paste -sd ' '
}

start_x 1024x768x24

# Each row: the locale, the open dialog's title, the translations mapped.
while read -r locale title translations; do
  title=${title//_/ }
  start_program env LC_ALL="$locale" "$program"
  [ "$(mapped_translations)" = "$translations" ] || fail "$locale: mapped '$(mapped_translations)', not '$translations'"
  read_client_position
  screenshot "$work_dir/screen.png"
  convert "$work_dir/screen.png" -crop "545x79+$client_x+$client_y" +repage "$work_dir/frame-$locale.png"
  press_key Return
  dialog=$(wait_for_title "$title")
  sleep 0.5
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  xdotool type --delay 10 "$work_dir/missing.png"
  xdotool key Return
  sleep 0.5
  box=$(wait_for_title "$title")
  [ "$box" != "$dialog" ] || fail "$locale: the box about the missing file did not come"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  xdotool key Return
  close_program
done <<'ROWS'
de_DE.UTF-8 Bild_öffnen qtbase_de.qm
zh_CN.UTF-8 打开图片 qtbase_zh_CN.qm
C.UTF-8 Open_picture
ROWS
for locale in de_DE.UTF-8 zh_CN.UTF-8; do
  differing=$(differing_pixels "$work_dir/frame-$locale.png" "$work_dir/frame-C.UTF-8.png")
  [ "$differing" = 0 ] || fail "the frame under $locale differs from the English one in $differing pixels"
done
echo PASS
