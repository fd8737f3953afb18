#!/usr/bin/env bash
# The window part is a module the program loads from fixed places beside its own file: installed,
# PREFIX/LIBDIR/vantrel-toolbar, first, then beside the program. Copies of the program in folders
# of their own, with stand-in modules made here: the one found first runs, with the program's
# arguments, and its exit status is the program's; a module that is missing, is no module, lacks
# the entry, needs a library that cannot be loaded or could be changed by another user is one
# line on standard error and exit status 1, and is never run. Nothing of the environment or the
# working folder is a place a module is taken from; the modes without a window need none.
set -euo pipefail
build=$(realpath "$1")
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
module=vantrel-toolbar-window.so
work=$(mktemp -d /tmp/vantrel-window-module-XXXXXX)
trap 'rm -rf "$work"' EXIT
command -v cc >/dev/null || { echo "SKIP: no C compiler for the stand-in modules"; exit 77; }

fail() {
  echo "FAIL ($case): $*" >&2
  [ -f "$work/out" ] && sed 's/^/  stdout: /' "$work/out" >&2
  [ -f "$work/err" ] && sed 's/^/  stderr: /' "$work/err" >&2
  exit 1
}

# stand_in FILE TEXT: a module whose entry prints TEXT and its first argument, and returns 7.
stand_in() {
  printf '#include <stdio.h>\nint runWindowProgram(int argc, char** argv) { printf("%%s %%s\\n", "%s", argc > 1 ? argv[1] : ""); return 7; }\n' "$2" >"$work/stand-in.c"
  cc -shared -fPIC -o "$1" "$work/stand-in.c"
}

# A prefix of its own: PREFIX/bin/vantrel-toolbar and, when asked, the installed module folder.
fresh_prefix() {
  rm -rf "$work/prefix" && mkdir -p "$work/prefix/bin"
  cp "$build/vantrel-toolbar" "$work/prefix/bin/"
  program="$work/prefix/bin/vantrel-toolbar"
  installed="$work/prefix/$libdir/vantrel-toolbar/$module"
  beside="$work/prefix/bin/$module"
}
install_module() { mkdir -p "$(dirname "$installed")" && cp "$1" "$installed"; }

# run NAME EXIT ARGS...: runs the program from the work folder with no display.
run() {
  case=$1 expected=$2
  shift 2
  local code=0
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$work/out" 2>"$work/err") || code=$?
  [ "$code" = "$expected" ] || fail "exit status $code, expected $expected"
}
one_line_saying() {
  [ "$(wc -l <"$work/err")" = 1 ] || fail "not one line on stderr"
  [[ "$(cat "$work/err")" == "vantrel-toolbar: cannot start: the window part cannot be loaded: "*"$1"* ]] ||
    fail "stderr does not say '$1'"
  [ -s "$work/out" ] && fail "printed on stdout"
  return 0
}

stand_in "$work/installed.so" installed
stand_in "$work/beside.so" beside

fresh_prefix
cp "$work/installed.so" "$work/$module"  # in the working folder, never taken
run missing 1 --keep-transparency
one_line_saying "$installed: No such file or directory"
LD_LIBRARY_PATH=$work run missing-through-ld-library-path 1
one_line_saying "$installed: No such file or directory"
run help-without-a-module 0 --help
grep -q '^Usage: vantrel-toolbar' "$work/out" || fail "no help"

install_module "$work/installed.so"
cp "$work/beside.so" "$beside"
run installed-first 7 --keep-transparency
[ "$(cat "$work/out")" = "installed --keep-transparency" ] || fail "ran another module"
rm -r "$work/prefix/$libdir"
run beside 7 --size=16
[ "$(cat "$work/out")" = "beside --size=16" ] || fail "ran another module"

# A symbolic link to the program finds the modules of the program's own file.
ln -s "$program" "$work/link" && program=$work/link
run through-a-link 7 --keep-transparency
[ "$(cat "$work/out")" = "beside --keep-transparency" ] || fail "ran another module"
rm "$work/link"

fresh_prefix
printf 'not a module\n' >"$beside"
run not-a-module 1
one_line_saying "$beside: "
cc -shared -fPIC -o "$beside" -x c - <<<'int somethingElse(void) { return 0; }'
run no-entry 1
one_line_saying "undefined symbol: runWindowProgram"
printf 'int runWindowProgram(void);\nint missing(void);\nint runWindowProgram(void) { return missing(); }\n' >"$work/unbound.c"
cc -shared -fPIC -o "$beside" "$work/unbound.c"
run unbound-symbol 1
one_line_saying "undefined symbol: missing"
cc -shared -fPIC -o "$work/libneeded.so" -x c - <<<'int needed(void) { return 0; }'
cc -shared -fPIC -o "$beside" "$work/stand-in.c" -L"$work" -Wl,--no-as-needed -lneeded
rm "$work/libneeded.so"
run needs-a-missing-library 1
one_line_saying "libneeded.so: cannot open shared object file"

# Code another user could change is never run.
fresh_prefix
cp "$work/beside.so" "$beside" && chmod o+w "$beside"
run module-writable-by-others 1
one_line_saying "$beside may be changed by other users"
chmod o-w "$beside" && chmod o+w "$work/prefix/bin"
run folder-writable-by-others 1
one_line_saying "$beside may be changed by other users"
chmod o-w "$work/prefix/bin"
if [ "$(id -u)" = 0 ]; then
  chown 64990:64990 "$beside"
  run owned-by-another-user 1
  one_line_saying "$beside may be changed by other users"
fi
echo PASS
