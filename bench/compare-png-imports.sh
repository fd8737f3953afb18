#!/usr/bin/env bash
# Measures the import of large PNG pictures, interlaced ones above all: each one's peak memory
# against the idle memory of the same program on a tiny picture (GNU time's maximum resident
# size), with transparency ignored and kept, and, given a second build, the time of both builds'
# import-bench side by side in one hyperfine run. The pictures are those that
# ../shared/bench/make-images.py made into IMAGES beforehand, and interlaced copies of its
# 4000x3000 RGBA picture, at 8 and 16 bits a sample, made here.
# Usage: bench/compare-png-imports.sh BUILD IMAGES [BEFORE_BUILD]
# Needs hyperfine, ImageMagick's convert and GNU time (/usr/bin/time).
set -euo pipefail
usage="usage: bench/compare-png-imports.sh BUILD IMAGES [BEFORE_BUILD]"
build=$(cd "${1:?$usage}" && pwd)
images=$(cd "${2:?$usage}" && pwd)
before=
[ -n "${3:-}" ] && before=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert "$images/d_4000x3000_rgba.png" -interlace PNG "$work/d_4000x3000_rgba_adam7.png"
convert "$images/d_4000x3000_rgba.png" -depth 16 -interlace PNG "$work/d_4000x3000_rgba16_adam7.png"
pictures=("$images/e_4000x3000_rgb16_adam7.png" "$work/d_4000x3000_rgba_adam7.png"
  "$work/d_4000x3000_rgba16_adam7.png" "$images/d_4000x3000_rgba.png" "$images/c_8000x8000_rgb.png")
tiny=$images/h1_256x256_rgba.png

# The largest resident size of one import, in KiB.
peakKiB() {
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
}

mib() {
  awk -v kib="$1" 'BEGIN { printf "%.1f", kib / 1024 }'
}

builds=("$build")
[ -n "$before" ] && builds=("$before" "$build")

echo "## Peak memory (maximum resident size; idle: the same import of $(basename "$tiny"))"
echo
echo "| picture | transparency | build | peak MiB | idle MiB | over idle MiB |"
echo "| --- | --- | --- | ---: | ---: | ---: |"
for picture in "${pictures[@]}"; do
  for option in "" --keep-transparency; do
    for folder in "${builds[@]}"; do
      import=("$folder/bench/import-bench" ${option:+"$option"})
      idle=$(peakKiB "${import[@]}" "$tiny")
      peak=$(peakKiB "${import[@]}" "$picture")
      echo "| $(basename "$picture") | ${option:-ignored} | $folder | $(mib "$peak") | $(mib "$idle") | $(mib $((peak - idle))) |"
    done
  done
done
echo

[ -n "$before" ] || exit 0
# One import, [OPTION] PICTURE, by both builds in one hyperfine run.
timeImport() {
  local arguments="${1:+$1 }$2" shown
  shown="import-bench ${1:+$1 }$(basename "$2")"
  echo "## $shown"
  hyperfine -N --warmup 2 --runs 15 --export-markdown "$work/time.md" \
    -n "before: $shown" "$before/bench/import-bench $arguments" -n "after: $shown" "$build/bench/import-bench $arguments" >/dev/null
  cat "$work/time.md"
  echo
}

# The 16-bit interlaced picture is the one held whole before; the others show what streaming the
# passes costs with transparency kept, and that plain pictures go as they went.
echo "before: $before/bench/import-bench, after: $build/bench/import-bench"
echo
timeImport "" "$images/e_4000x3000_rgb16_adam7.png"
timeImport --keep-transparency "$images/e_4000x3000_rgb16_adam7.png"
timeImport --keep-transparency "$work/d_4000x3000_rgba_adam7.png"
timeImport --keep-transparency "$work/d_4000x3000_rgba16_adam7.png"
timeImport --keep-transparency "$images/d_4000x3000_rgba.png"
timeImport "" "$images/c_8000x8000_rgb.png"
