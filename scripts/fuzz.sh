#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ with clang and runs each for SECONDS seconds, as
# many at once as the machine has cores, from the seeds, the regression files and the conformance
# pictures beside the project. Fails on any crash, sanitizer report, leak, input over 5 s or RSS
# over 2 GB, and prints the file that caused it. The packages come from `scripts/setup.sh run test`.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: scripts/fuzz.sh SECONDS}
targets=(png tga jpeg bmp icon gif webp svg import translation)
command -v clang++-14 >/dev/null || { echo "fuzz.sh: clang++-14 is missing: run scripts/setup.sh run test" >&2; exit 1; }

# -O1 keeps the sanitizers fast enough for the 5 s limit; without NDEBUG the asserts stay on.
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DVANTREL_FUZZ=ON -DVANTREL_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -fno-omit-frame-pointer" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz-}"

# The conformance pictures of each format that has them, when they are beside the project.
testdata=../shared/testdata
declare -A conformance=([png]=pngsuite [tga]=tga [jpeg]=jpeg [bmp]=bmpsuite [import]=.)

seedFolders() {
  local target=$1 folder
  local folders=(fuzz/seeds/"$target" fuzz/regressions/"$target")
  [ "$target" = import ] && folders=(fuzz/seeds/* fuzz/regressions/*)
  [ -n "${conformance[$target]:-}" ] && folders+=("$testdata/${conformance[$target]}")
  for folder in "${folders[@]}"; do [ -d "$folder" ] && echo "$folder"; done
  return 0
}

# What the system's libraries keep or lose for good (font caches, librsvg's doctype entities) is no
# leak of ours.
export LSAN_OPTIONS="suppressions=$PWD/tests/support/leaks-outside-the-project.supp:print_suppressions=0"

runTarget() {
  local target=$1
  local work=build-fuzz/corpus/$target findings=build-fuzz/findings/$target
  mkdir -p "$work" "$findings"
  local seeds
  mapfile -t seeds < <(seedFolders "$target")
  build-fuzz/fuzz/fuzz-"$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -max_len=1048576 -print_final_stats=1 -artifact_prefix="$findings/" "$work" "${seeds[@]}" \
    >build-fuzz/fuzz-"$target".log 2>&1
}

# Waits for one target's run and says how it went; fails when the run failed.
reportTarget() {
  local target=$1 pid=$2 log=build-fuzz/fuzz-$1.log runs corpus
  if wait "$pid"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    corpus=$(find "build-fuzz/corpus/$target" -type f | wc -l)
    echo "fuzz-$target: passed, $seconds s, $runs inputs run, $corpus files in build-fuzz/corpus/$target"
    return 0
  fi
  echo "fuzz-$target: FAILED, log in $log" >&2
  grep -E '^==[0-9]+==ERROR|^SUMMARY|runtime error|ALARM|out-of-memory|malloc\(|deadly signal' "$log" | head -5 >&2 || true
  sed -n 's/.*Test unit written to /  the input that failed: /p' "$log" >&2
  return 1
}

# The targets in waves of at most as many at once as the machine has cores.
cores=$(nproc)
failed=0
for ((first = 0; first < ${#targets[@]}; first += cores)); do
  wave=("${targets[@]:first:cores}")
  declare -A pids=()
  for target in "${wave[@]}"; do
    runTarget "$target" &
    pids[$target]=$!
  done
  for target in "${wave[@]}"; do
    reportTarget "$target" "${pids[$target]}" || failed=1
  done
done
exit "$failed"
