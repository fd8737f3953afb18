#!/usr/bin/env bash
# Sets up what is missing, builds with the tests, and runs the whole suite. The tests that need a
# real X server start their own Xvfb and window manager; they run one at a time after the rest,
# since some of them measure timings a loaded machine would upset.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run test
cd build
status=0
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 --label-exclude x11 || status=1
ctest --output-on-failure --timeout 300 --label-regex x11 || status=1
exit $status
