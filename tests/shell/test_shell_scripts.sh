#!/usr/bin/env bash
# The project's shell scripts are clean under shellcheck at warning level and above: the set-up,
# test and fuzz scripts, CI's entry and the shell tests.
set -euo pipefail
source_tree=${VANTREL_SOURCE:?VANTREL_SOURCE names the source tree}
command -v shellcheck >/dev/null || { echo "SKIP: shellcheck is not installed"; exit 77; }
cd "$source_tree"
shellcheck --severity=warning scripts/*.sh tests/*/*.sh .ci/run
echo "PASS"
