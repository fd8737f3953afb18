#!/usr/bin/env bash
# Measures the command line's start-up as whole processes, side by side in one hyperfine run each:
# `vantrel-toolbar --help` against start-floor (a plain C program linked to libpng and libjpeg
# that prints a help text), and `--build` of fourteen 256x256 PNG pictures against another build
# of the program, whose --help is measured too. Prints the tables, then each ratio of medians.
# The pictures are made here with ImageMagick, the same bytes every run.
# Usage: bench/compare-start-up.sh BUILD_FOLDER OTHER_BUILD_FOLDER
# Needs hyperfine, ImageMagick's convert and python3.
set -euo pipefail
usage="usage: bench/compare-start-up.sh BUILD_FOLDER OTHER_BUILD_FOLDER"
build=$(cd "${1:?$usage}" && pwd)
other=$(cd "${2:?$usage}" && pwd)
program=$build/vantrel-toolbar
before=$other/vantrel-toolbar
floor=$build/bench/start-floor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pictures=()
for i in $(seq 1 14); do
  convert -seed "$i" -size 256x256 plasma:fractal -depth 8 "$work/picture-$i.png"
  pictures+=("$work/picture-$i.png")
done

# median NAME.json INDEX: the median time of that command, in seconds.
median() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["results"][int(sys.argv[2])]["median"])' "$1" "$2"; }
ratio() { python3 -c 'import sys; print(f"{float(sys.argv[1]) / float(sys.argv[2]):.2f}")' "$1" "$2"; }

echo "## --help"
hyperfine -N --style none --warmup 20 --runs 300 --export-markdown "$work/help.md" --export-json "$work/help.json" \
  -n "vantrel-toolbar --help" "$program --help" -n "start-floor" "$floor" \
  -n "other build: vantrel-toolbar --help" "$before --help" >/dev/null
cat "$work/help.md"
echo
echo "## --build of 14 pictures of 256x256"
hyperfine -N --style none --warmup 5 --runs 100 --export-markdown "$work/build.md" --export-json "$work/build.json" \
  -n "vantrel-toolbar --build skin (14 pictures)" "$program --build $work/skin ${pictures[*]}" \
  -n "other build: vantrel-toolbar --build skin (14 pictures)" "$before --build $work/skin-before ${pictures[*]}" >/dev/null
cat "$work/build.md"
echo
echo "--help:  $(ratio "$(median "$work/help.json" 0)" "$(median "$work/help.json" 1)") x the plain C program (goal: at most 1.5)," \
  "$(ratio "$(median "$work/help.json" 0)" "$(median "$work/help.json" 2)") x the other build"
echo "--build: $(ratio "$(median "$work/build.json" 0)" "$(median "$work/build.json" 1)") x the other build (goal: at most 0.75)"
cmp -s "$work/skin.emuletoolbar.kad02.png" "$work/skin-before.emuletoolbar.kad02.png" &&
  echo "The two builds wrote the same bytes." || echo "The two builds wrote different bytes."
