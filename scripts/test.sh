#!/usr/bin/env bash
# Sets up what is missing, builds with the tests, and runs the whole suite. The tests that need a
# real X server start their own Xvfb and window manager; everything else runs headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run test
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
