# Sourced by the scripts that drive the program on a real screen: a folder of its own for a home, waiting
# for windows, and a desktop.

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work CUPS_SERVER=$work/no-server LC_ALL=C.UTF-8
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_CONFIG_HOME

await() {
    for _ in {1..600}; do
        "$@" 2>/dev/null && return
        sleep 0.1
    done
    echo "Gave up waiting for: $* (script line ${BASH_LINENO[-2]}); the active window is:" \
        "$(xdotool getactivewindow getwindowname)" >&2
    exit 1
}
is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
# The window manager reports a window as active a moment before the program knows.
in_window() { await is_active "$1" && sleep 0.3; }

# A screen of the given size with a window manager, and a Polish keyboard, so that the letters are typed
# as a user types them.
start_desktop() {
    rm -f "$work/display" "$work/ready"
    Xvfb -displayfd 3 -noreset -screen 0 "$1x24" 3>"$work/display" 2>/dev/null &
    xserver=$!
    await test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
    setxkbmap pl
    # The window manager splits its command as a shell would: the folder may hold a blank or a quote.
    local ready=$work/ready
    openbox --startup "touch '${ready//\'/\'\\\'\'}'" &>/dev/null &
    await test -e "$work/ready"
}
