#!/usr/bin/env bash
# Measures the SVG and WebP imports against librsvg's and libwebp's own command-line tools, each
# pair as whole processes in one hyperfine run, and prints the WebP import's peak memory beside its
# idle memory. The WebP picture is a 4000x3000 lossy one made here, the same bytes every run; the
# SVG files are the program's own 48x48 icon and any given. rsvg-convert writes its PNG to
# standard output, which hyperfine discards.
# Usage: bench/compare-with-tools.sh BUILD_FOLDER [SVG...]
# Needs hyperfine, rsvg-convert (librsvg2-bin), cwebp and dwebp (webp) and ImageMagick's convert.
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: bench/compare-with-tools.sh BUILD_FOLDER [SVG...]}" && pwd)
shift
bench=$build/bench/import-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -seed 7 -size 4000x3000 plasma:fractal -blur 0x2 -depth 8 "$work/photo.ppm"
cwebp -quiet -q 80 "$work/photo.ppm" -o "$work/photo.webp"
rm "$work/photo.ppm"

echo "## WebP, 4000x3000 lossy ($(stat -c %s "$work/photo.webp") bytes)"
hyperfine -N --warmup 2 --runs 15 --export-markdown "$work/webp.md" \
  "$bench $work/photo.webp" "dwebp -ppm -o /dev/null $work/photo.webp" >/dev/null
cat "$work/webp.md"
echo
"$bench" "$work/photo.webp"
echo

for svg in "$source/resources/vantrel-toolbar.svg" "$@"; do
  echo "## SVG, $svg"
  hyperfine -N --warmup 5 --runs 50 --export-markdown "$work/svg.md" \
    "$bench $svg" "rsvg-convert -w 32 -h 32 $svg" >/dev/null
  cat "$work/svg.md"
  echo
done
