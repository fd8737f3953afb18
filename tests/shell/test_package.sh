#!/usr/bin/env bash
# The Debian package from scripts/package.sh: exactly the files cmake --install installs (manual
# pages compressed), the control fields a user and apt rely on, a changelog and copyright that
# match the project, nothing that `apt remove` would leave behind, a program that loads its window
# module from where the package puts it, and no lintian error.
set -euo pipefail
source=${VANTREL_SOURCE:?VANTREL_SOURCE names the source tree}

for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup.sh run test)"; exit 77; }
done

work=$(mktemp -d /tmp/vantrel-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$source/scripts/package.sh" "$work/build" >"$work/package.log" 2>&1 || { cat "$work/package.log"; fail "package.sh failed"; }
version=$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Version)
package="$work/build/vantrel-toolbar_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || fail "no $package; the folder holds: $(ls "$work/build")"
field() { dpkg-deb -f "$package" "$1"; }

checkFiles() {
  cmake --install "$work/build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
  local expected packaged
  # The package holds the manual pages gzip-compressed, as Debian wants them.
  expected=$(sed -e "s|^$work/prefix|usr|" -e '\|^usr/share/man/|{/\.gz$/!s/$/.gz/}' \
    "$work/build/install_manifest.txt" | sort)
  packaged=$(dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
  [ "$packaged" = "$expected" ] || fail "the package's files differ from the install's:
$(diff <(echo "$expected") <(echo "$packaged"))"
}

checkControl() {
  [ "$(field Package)" = vantrel-toolbar ] || fail "Package is '$(field Package)'"
  [ "$(field Version)" = "$version" ] || fail "Version '$(field Version)' is not the changelog's $version"
  [ "$(field Section)" = graphics ] || fail "Section is '$(field Section)'"
  field Maintainer | grep -qE '^[^<]+ <[^@> ]+@[^> ]+>$' || fail "Maintainer is '$(field Maintainer)'"
  local description
  description=$(field Description)
  [ -n "$(head -1 <<<"$description")" ] || fail "no short description"
  [ "$(wc -l <<<"$description")" -ge 3 ] || fail "no long description: $description"
  # The libraries come from the binary itself, the typeface and Qt's translations from the
  # package's own list.
  local depends
  depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
  for needed in fonts-comic-neue qt6-translations-l10n libqt6widgets6 libqt6gui6 libpng16-16 libjpeg62-turbo librsvg2-2 \
    libwebp7 libwebpdemux2 libc6; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
  done
}

# No maintainer scripts and no configuration files: removing the package removes every file.
checkControlArchive() {
  local members
  members=$(dpkg-deb --ctrl-tarfile "$package" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
  [ "$members" = "control md5sums " ] || fail "control archive holds: $members"
}

checkDocuments() {
  dpkg-deb -x "$package" "$work/unpacked"
  # The doc folder is where the package put its copyright file, as Debian wants it.
  local doc
  doc=$(dpkg-deb --fsys-tarfile "$package" | tar -t | sed -n 's|^\./\(usr/share/doc/[^/]*\)/copyright$|\1|p')
  [ -n "$doc" ] && [ "$(wc -l <<<"$doc")" = 1 ] || fail "not one usr/share/doc/*/copyright in the package: '$doc'"
  doc="$work/unpacked/$doc"
  [ "$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = "$version" ] \
    || fail "the installed changelog is not the project's"
  grep -qx 'License: MIT' "$doc/copyright" || fail "the copyright file names no MIT licence"
  # The licence text in the copyright file is the one in LICENSE, word for word.
  local licence copyright
  licence=$(sed -n '/^Permission/,$p' "$source/LICENSE")
  copyright=$(sed -n '/^ Permission/,$p' "$doc/copyright" | sed 's/^ //; s/^\.$//')
  [ "$licence" = "$copyright" ] || fail "the copyright file's licence text differs from LICENSE"
}

# The unpacked program finds its window module where the package put it: without a display, the
# module's own start-up says so.
checkWindowModule() {
  local said
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/unpacked/usr/bin/vantrel-toolbar" 2>&1 >/dev/null || true)
  [ "$said" = "vantrel-toolbar: cannot start: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." ] ||
    fail "the packaged program without a display said: $said"
}

checkLintian() {
  local report status=0
  report=$(lintian --fail-on error "$package" 2>&1) || status=$?
  report=$(grep -v 'running with root privileges' <<<"$report" || true)
  [ "$status" = 0 ] || fail "lintian reports errors:
$report"
  [ -z "$report" ] || echo "$report"
}

checkFiles
checkControl
checkControlArchive
checkDocuments
checkWindowModule
checkLintian
echo PASS
