#!/usr/bin/env bash
# Start-up on screens the program cannot use: an 8-bit palette screen is refused with one line on
# standard error and exit code 1, before any window shows.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=$1

start_x 1024x768x8
code=0
timeout 20 "$program" 2>"$work_dir/errors" >/dev/null || code=$?
[ "$code" = 1 ] || fail "exit code $code on an 8-bit screen: $(cat "$work_dir/errors")"
[ "$(wc -l <"$work_dir/errors")" = 1 ] || fail "not one line: $(cat "$work_dir/errors")"
grep -q "8 bits per pixel" "$work_dir/errors" || fail "no reason given: $(cat "$work_dir/errors")"
echo "PASS: $(cat "$work_dir/errors")"
