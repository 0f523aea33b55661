#!/usr/bin/env bash
# Starts the given program on a small screen scaled to 125 % and on a large one scaled to 200 %, and sees
# that the ZUS editor and the printer dialog, frame included, lie within the screen there.
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work CUPS_SERVER=$work/no-server LC_ALL=C.UTF-8
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CONFIG_HOME

await() {
    for _ in {1..600}; do
        "$@" 2>/dev/null && return
        sleep 0.1
    done
    echo "Gave up waiting for: $*; the active window is: $(xdotool getactivewindow getwindowname)" >&2
    exit 1
}
is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
# The window manager reports a window as active a moment before the program knows.
in_window() { await is_active "$1" && sleep 0.3; }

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
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" 3>"$work/display" 2>/dev/null &
    server=$!
    await test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
    rm -f "$work/ready" "$work/display"
    openbox --startup "touch $work/ready" &>/dev/null &
    manager=$!
    await test -e "$work/ready"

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
    kill "$manager" "$server"
    wait "$manager" "$server" 2>/dev/null || true
done
