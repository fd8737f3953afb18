#!/usr/bin/env bash
# Sets up what is missing, builds with the tests, and runs the whole suite. The tests that need a
# real X server start their own Xvfb and window manager; they run one at a time after the rest,
# since some of them measure timings a loaded machine would upset.
#
#   scripts/test.sh             build/, as the program is shipped
#   scripts/test.sh --sanitize  build-sanitize/, everything under AddressSanitizer and
#                               UndefinedBehaviorSanitizer: the first finding fails its test
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
setup=(run test)
if [ "${1:-}" = --sanitize ]; then
  build="build-sanitize"
  setup=(--sanitize run test)
  export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/support/leaks-outside-the-project.supp:print_suppressions=0"
fi
scripts/setup.sh "${setup[@]}"
cd "$build"

# What the last ctest run skipped, and why (a gtest skip's reason is the line after "Skipped").
report_skips() {
  awk '/^\[ RUN      \] / { name = $4 }
       /: Skipped$/ { getline reason; print "  skipped " name ": " reason }
       /^SKIP: / { print "  skipped: " substr($0, 7) }' Testing/Temporary/LastTest.log
}

status=0
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 --label-exclude x11 || status=1
report_skips
ctest --output-on-failure --timeout 300 --label-regex x11 || status=1
report_skips
exit $status
