# Sourced by end-to-end tests of the real program in an X server of their own.
# x_session_start: skips the test (status 77) without Xvfb, xdotool or ImageMagick; makes a scratch
# folder $work holding the programs' runtime and settings folders; starts Xvfb (1280x1024, 24 bits)
# on a display number of its own choosing and exports DISPLAY. On exit the program in $app_pid,
# if any, and the server are stopped and the folder removed.
# check DESCRIPTION CONDITION...: runs the condition, prints ok or FAIL, counts the failures in
# $failures.
# shellcheck shell=bash

failures=0
app_pid=""
x_session_server=""

x_session_stop() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$x_session_server" ]; then kill "$x_session_server" 2>/dev/null || true; fi
    rm -rf "$work"
}

x_session_start() {
    local tool
    for tool in Xvfb xdotool import convert compare; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
    work=$(mktemp -d)
    trap x_session_stop EXIT
    export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    x_session_server=$!
    local _
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$work/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok:   $what"
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}
