#!/usr/bin/env bash
# The install into a fresh prefix: the program, its desktop entry, its 48x48 icon and its man page
# in the freedesktop places, the copyright and changelog in its doc folder, an entry that
# desktop-file-validate accepts, that names the installed program and icon and opens a PNG given
# by a file manager, and nothing else. A real install's manifest in the build folder is kept.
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
manual="$prefix/share/man/man1/vantrel-toolbar.1"
[ -x "$program" ] || fail "no program at $program"
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ -f "$icon" ] || fail "no icon at $icon"
[ -f "$manual" ] || fail "no man page at $manual"

installed=$(cd "$prefix" && find . -type f | sort)
expected=$(printf '%s\n' ./bin/vantrel-toolbar ./share/applications/vantrel-toolbar.desktop \
  ./share/icons/hicolor/48x48/apps/vantrel-toolbar.png ./share/man/man1/vantrel-toolbar.1 \
  ./share/doc/vantrel-toolbar/copyright ./share/doc/vantrel-toolbar/changelog.gz | sort)
[ "$installed" = "$expected" ] || fail "installed files differ: $installed"

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (desktop-file-utils)"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refuses the entry: $report"
[ -z "$report" ] || fail "desktop-file-validate warns: $report"

field() { sed -n "s/^$1=//p" "$entry"; }
[ "$(field Name)" = "Vantrel ToolBar" ] || fail "Name is '$(field Name)'"
[ "$(field Exec)" = "vantrel-toolbar %f" ] || fail "Exec is '$(field Exec)', not the program with one file"
[ "$(field MimeType)" = "image/png;" ] || fail "MimeType is '$(field MimeType)', not PNG pictures"
[ "$(field Icon)" = "$(basename "$icon" .png)" ] || fail "Icon '$(field Icon)' does not name the installed icon"
field Categories | tr ';' '\n' | grep -qx Graphics || fail "not in the Graphics category"

# The man page renders without a warning, and names every option.
command -v groff >/dev/null || fail "groff is missing"
warnings=$(groff -man -ww -z "$manual" 2>&1) || fail "groff refuses the man page: $warnings"
[ -z "$warnings" ] || fail "groff warns: $warnings"
for option in --build --from --split --help --version; do
  grep -qF -- "${option//-/\\-}" "$manual" || fail "the man page does not name $option"
done

# The PNG signature, then the IHDR chunk's width and height.
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "the icon is not a PNG file"
[ "${header:32:16}" = 0000003000000030 ] || fail "the icon is not 48x48: ${header:32:16}"
echo PASS
