#!/usr/bin/env bash
# Installs the missing Debian packages of the given groups ("run", or "run test") and builds the
# project into build/, or with --sanitize into build-sanitize/ with AddressSanitizer and
# UndefinedBehaviorSanitizer. Safe to run again: it installs and rebuilds only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
sanitize=OFF
if [ "${1:-}" = --sanitize ]; then
  build="build-sanitize"
  sanitize=ON
  shift
fi
groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(run)

wanted=()
while read -r group package; do
  case "$group" in ''|'#'*) continue ;; esac
  for g in "${groups[@]}"; do
    [ "$g" = "$group" ] && wanted+=("$package")
  done
done < scripts/packages.txt

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

tests=OFF
for g in "${groups[@]}"; do [ "$g" = test ] && tests=ON; done
cmake -S . -B "$build" -DVANTREL_TESTS="$tests" -DVANTREL_SANITIZE="$sanitize" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
