#!/usr/bin/env bash
# The install, as the README gives it, into a fresh prefix with a space in its path: the stripped
# program and its window module, its desktop entry, its 48x48 and scalable icons and its man page
# in the freedesktop places, its AppStream metainfo, the copyright and changelog in its doc folder,
# its translations, an entry that desktop-file-validate accepts, that names the installed program
# and icon and opens the files of every format it reads given by a file manager, metainfo that
# appstreamcli accepts without a remark even when pedantic, a program that finds its translations
# and its window module from where it is installed, and nothing else; then the README's uninstall
# removes every file. A real install's manifest in the build folder is kept.
set -euo pipefail
build=$1
prefix=$(mktemp -d "/tmp/vantrel install-XXXXXX")
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$prefix.manifest"
restore() {
  if [ -f "$prefix.manifest" ]; then mv "$prefix.manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$prefix"
}
trap restore EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" --strip >/dev/null || fail "cmake --install failed"

program="$prefix/bin/vantrel-toolbar"
entry="$prefix/share/applications/vantrel-toolbar.desktop"
icon="$prefix/share/icons/hicolor/48x48/apps/vantrel-toolbar.png"
manual="$prefix/share/man/man1/vantrel-toolbar.1"
[ -x "$program" ] || fail "no program at $program"
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ -f "$icon" ] || fail "no icon at $icon"
[ -f "$manual" ] || fail "no man page at $manual"

installed=$(cd "$prefix" && find . -type f | sort)
module_folder=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")/vantrel-toolbar
module="$prefix/$module_folder/vantrel-toolbar-window.so"
expected=$(printf '%s\n' ./bin/vantrel-toolbar "./$module_folder/vantrel-toolbar-window.so" ./share/applications/vantrel-toolbar.desktop \
  ./share/icons/hicolor/48x48/apps/vantrel-toolbar.png ./share/icons/hicolor/scalable/apps/vantrel-toolbar.svg \
  ./share/metainfo/org.vantrel.toolbar.metainfo.xml ./share/man/man1/vantrel-toolbar.1 \
  ./share/doc/vantrel-toolbar/copyright ./share/doc/vantrel-toolbar/changelog.gz \
  ./share/vantrel-toolbar/translations/vantrel-toolbar_{de,es,fr,it,pl,pt_BR,ru,zh_CN}.qm | sort)
[ "$installed" = "$expected" ] || fail "installed files differ: $installed"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (desktop-file-utils)"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refuses the entry: $report"
[ -z "$report" ] || fail "desktop-file-validate warns: $report"

# A key of the entry's main group, or of the group given.
field() { sed -n "/^\[${2:-Desktop Entry}\]\$/,/^\[/s/^$1=//p" "$entry"; }
[ "$(field Name)" = "Vantrel ToolBar" ] || fail "Name is '$(field Name)'"
[ "$(field Exec)" = "vantrel-toolbar %F" ] || fail "Exec is '$(field Exec)', not the program with the files"
mime_types="image/png;image/jpeg;image/bmp;image/gif;image/x-tga;image/x-icon;image/vnd.microsoft.icon;image/x-win-bitmap;"
mime_types+="image/webp;image/svg+xml;image/svg+xml-compressed;"
[ "$(field MimeType)" = "$mime_types" ] || fail "MimeType is '$(field MimeType)', not every format the program reads"
[ "$(field Icon)" = "$(basename "$icon" .png)" ] || fail "Icon '$(field Icon)' does not name the installed icon"
field Categories | tr ';' '\n' | grep -qx Graphics || fail "not in the Graphics category"
[ "$(field Actions)" = "keep-transparency;" ] || fail "Actions is '$(field Actions)'"
action="Desktop Action keep-transparency"
[ "$(field Name "$action")" = "New skin keeping transparency" ] || fail "the action is named '$(field Name "$action")'"
[ "$(field Exec "$action")" = "vantrel-toolbar --keep-transparency" ] || fail "the action runs '$(field Exec "$action")'"

# The man page renders without a warning, and names every option.
command -v groff >/dev/null || fail "groff is missing"
warnings=$(groff -man -ww -z "$manual" 2>&1) || fail "groff refuses the man page: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"
for option in --build --from --size --split --keep-transparency --help --version; do
  grep -qF -- "${option//-/\\-}" "$manual" || fail "the man page does not name $option"
done

# The PNG signature, then the IHDR chunk's width and height.
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "the icon is not a PNG file"
[ "${header:32:16}" = 0000003000000030 ] || fail "the icon is not 48x48: ${header:32:16}"

# No symbol table or debugging sections left in the installed program and its window module.
for binary in "$program" "$module"; do
  sections=$(readelf -S --wide "$binary") || fail "readelf cannot read $binary"
  grep -qE '\.(symtab|debug_)' <<<"$sections" && fail "$binary is not stripped"
done

# The scalable icon draws the 48x48 one: rendered at 48x48 it differs little from it.
svg="$prefix/share/icons/hicolor/scalable/apps/vantrel-toolbar.svg"
rsvg-convert -w 48 -h 48 -o "$prefix.svg.png" "$svg" || fail "the scalable icon cannot be rendered"
difference=$(compare -metric RMSE "$prefix.svg.png" "$icon" null: 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
rm -f "$prefix.svg.png"
awk -v d="$difference" 'BEGIN { exit !(d < 0.1) }' || fail "the scalable icon differs from the 48x48 one by $difference"

metainfo="$prefix/share/metainfo/org.vantrel.toolbar.metainfo.xml"
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli refuses the metainfo: $report"
# Each remark is a line "E: ", "W: ", "I: " or "P: " (pedantic) followed by what it is about.
remarks=$(grep -E '^[EWIP]: ' <<<"$report" || true)
[ -z "$remarks" ] || fail "appstreamcli remarks on the metainfo: $remarks"
grep -q '<release version="[0-9.]*" date="[0-9-]*">' "$metainfo" || fail "the metainfo names no release"

# The installed program finds its translations beside it, wherever the prefix is.
usage=$(cd / && env -u LANGUAGE LC_ALL=de_DE.UTF-8 "$program" --help | head -n1)
[ "$usage" = "Aufruf: vantrel-toolbar [--size 32|16] [SKIN] [BILD...]" ] || fail "the installed program's German help starts '$usage'"
# It finds its window module there too: without a display, the module's own start-up says so.
said=$(cd / && { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null || true; })
[ "$said" = "vantrel-toolbar: cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." ] ||
  fail "the installed program without a display said: $said"
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the installed desktop entry"

xargs -d '\n' rm -f -- <"$manifest" || fail "the uninstall recipe failed"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the uninstall left: $left"
echo PASS
