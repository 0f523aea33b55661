#!/usr/bin/env bash
# Starts the given program on a small screen scaled to 125 % and on a large one scaled to 200 %, and sees
# that the ZUS editor and the printer dialog, frame included, lie within the screen there.
set -euo pipefail

program=$1
source "$(dirname "$0")/desktop.sh"

# The active window's frame, as the window manager drew it, against the screen.
within_screen() {
    local window left right top bottom x y width height
    window=$(xdotool getactivewindow)
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    width=$WIDTH height=$HEIGHT
    if ((x - left < 0 || y - top < 0 || x + width + right > screen_width || y + height + bottom > screen_height)); then
        echo "At a scale of $1 on ${screen_width}x$screen_height, \"$(xdotool getwindowname "$window")\" of" \
            "${width}x$height at $x,$y with a frame of $left, $right, $top, $bottom leaves the screen" >&2
        exit 1
    fi
}

for setting in 1366x768:1.25 1920x1080:2; do
    size=${setting%:*}
    screen_width=${size%x*} screen_height=${size#*x}
    start_desktop "$size"

    QT_SCALE_FACTOR=${setting#*:} "$program" --demo zus &
    running=$!
    in_window "Przelewy i wpłaty do Zakładu Ubezpieczeń Społecznych"
    within_screen "${setting#*:}"
    xdotool key F2
    in_window "Nowy przelew do Zakładu Ubezpieczeń Społecznych"
    within_screen "${setting#*:}"
    xdotool key Escape
    in_window "Przelewy i wpłaty do Zakładu Ubezpieczeń Społecznych"
    xdotool key F5
    in_window "Wybór drukarki [Folder wydruków (PDF)]"
    within_screen "${setting#*:}"
    xdotool key Escape
    in_window "Przelewy i wpłaty do Zakładu Ubezpieczeń Społecznych"
    xdotool key Escape
    in_window "Przelewy"
    xdotool key alt+F4
    wait "$running"
    kill $(jobs -p)
    wait || true
done
