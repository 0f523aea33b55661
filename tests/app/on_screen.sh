#!/usr/bin/env bash
# Runs the tests that the filter names on a screen of their own under a window manager, where a window is
# exposed a moment after it is shown rather than at once.
set -euo pipefail

tests=$1
filter=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

await() {
    for _ in {1..100}; do
        "$@" && return
        sleep 0.1
    done
    echo "Gave up waiting for: $*" >&2
    exit 1
}

Xvfb -displayfd 3 -noreset -screen 0 1366x768x24 3>"$work/display" 2>/dev/null &
await test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY
openbox --startup "touch $work/ready" &>/dev/null &
await test -e "$work/ready"

PRZELEWY_TESTS_ON_SCREEN=$DISPLAY "$tests" --gtest_filter="$filter"
