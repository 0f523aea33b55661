#!/usr/bin/env bash
# The demo's temporary data goes also when the display's connection breaks under the program, as at a logout.
set -euo pipefail

program=$1
source "$(dirname "$0")/desktop.sh"

start_desktop 1366x768
export TMPDIR=$work/tmp
mkdir "$TMPDIR"
status=0
"$program" --demo przelewy 2>/dev/null &
running=$!
in_window "Przelewy i wpłaty"
kill "$xserver"
wait "$running" || status=$?
if ((status != 1)) || [[ -n $(ls -A "$TMPDIR") ]]; then
    echo "Expected status 1 and no folder left, got status $status and: $(ls -A "$TMPDIR")" >&2
    exit 1
fi
