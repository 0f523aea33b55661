#!/usr/bin/env bash
# Runs the tests that the filter names on a screen of their own under a window manager, where a window is
# exposed a moment after it is shown rather than at once.
set -euo pipefail

tests=$1
filter=$2
source "$(dirname "$0")/desktop.sh"

start_desktop 1366x768
PRZELEWY_TESTS_ON_SCREEN=$DISPLAY "$tests" --gtest_filter="$filter"
