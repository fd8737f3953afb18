#!/usr/bin/env bash
# The install into a fresh prefix: the program, its desktop entry and its 48x48 icon in the
# freedesktop places, the copyright and changelog in its doc folder, an entry that
# desktop-file-validate accepts and that names the installed program and icon, and nothing else.
# A real install's manifest in the build folder is kept.
set -euo pipefail
build=$1
prefix=$(mktemp -d /tmp/vantrel-install-XXXXXX)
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

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

program="$prefix/bin/vantrel-toolbar"
entry="$prefix/share/applications/vantrel-toolbar.desktop"
icon="$prefix/share/icons/hicolor/48x48/apps/vantrel-toolbar.png"
[ -x "$program" ] || fail "no program at $program"
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ -f "$icon" ] || fail "no icon at $icon"

installed=$(cd "$prefix" && find . -type f | sort)
expected=$(printf '%s\n' ./bin/vantrel-toolbar ./share/applications/vantrel-toolbar.desktop \
  ./share/icons/hicolor/48x48/apps/vantrel-toolbar.png \
  ./share/doc/vantrel-toolbar/copyright ./share/doc/vantrel-toolbar/changelog.gz | sort)
[ "$installed" = "$expected" ] || fail "installed files differ: $installed"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (desktop-file-utils)"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refuses the entry: $report"
[ -z "$report" ] || fail "desktop-file-validate warns: $report"

field() { sed -n "s/^$1=//p" "$entry"; }
[ "$(field Name)" = "Vantrel ToolBar" ] || fail "Name is '$(field Name)'"
[ "$(field Exec)" = "vantrel-toolbar" ] || fail "Exec is '$(field Exec)', not the bare program without file arguments"
[ "$(field Icon)" = "$(basename "$icon" .png)" ] || fail "Icon '$(field Icon)' does not name the installed icon"
field Categories | tr ';' '\n' | grep -qx Graphics || fail "not in the Graphics category"

# The PNG signature, then the IHDR chunk's width and height.
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "the icon is not a PNG file"
[ "${header:32:16}" = 0000003000000030 ] || fail "the icon is not 48x48: ${header:32:16}"
echo PASS
