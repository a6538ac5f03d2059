# Shared by the end-to-end scripts that drive the real program in an X server of their own: the
# tools they need, a scratch folder, the X server, checks, pixel counts of screenshots, and
# screenshots taken once the program has handled its input and the screen is still.
# Checks are pixel probes of screenshots (ImageMagick), input is synthetic (xdotool). Every wait
# polls for its condition, with limits meant for the sanitizer build on busy cores; before a
# screenshot the program must have handled the input (two window-manager pings answered, with
# VELMORA_X_PING_PROBE naming the probe) and the screen must be still.
# The caller sets `out` (the screenshots' folder) and, once it knows it, `main_win`.
# shellcheck shell=bash disable=SC2034  # the names are the callers'

# e2e_require TOOL...: exits with the skip status 77 when one of them is missing.
e2e_require() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed"
            exit 77
        fi
    done
}

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Without a runtime directory (as under CI) Qt warns at every start; give the program its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi

failures=0
check() {  # check DESCRIPTION CONDITION...
    local what=$1
    shift
    if "$@"; then
        echo "ok:   $what"
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}

# count FILE HEX [CROP]: the number of pixels of exactly that colour.
count() {
    local crop=()
    [ -n "${3:-}" ] && crop=(-crop "$3" +repage)
    convert "$1" "${crop[@]}" -format %c histogram:info:- |
        awk -v hex="#$2" '$3 == hex { n += $1 } END { print n + 0 }'
}
# differing FILE1 FILE2 [CROP]: the number of pixels that differ.
differing() {
    local crop=()
    [ -n "${3:-}" ] && crop=(-crop "$3" +repage)
    convert "$1" "${crop[@]}" "$work/a.png"
    convert "$2" "${crop[@]}" "$work/b.png"
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}
ge() { [ "$1" -ge "$2" ]; }
le() { [ "$1" -le "$2" ]; }

START_LIMIT=120   # seconds for the (sanitizer) program to show a window
SETTLE_LIMIT=30   # seconds for the program to handle input and for the screen to come to rest
probe=${VELMORA_X_PING_PROBE:-}
[ -x "$probe" ] || probe=""
main_win=""
# The program has handled the input sent so far: the first ping is answered after the input
# events, the second after what they posted (the repaints), whose pictures reach the X server
# before the answer does.
settle() {
    if [ -n "$probe" ] && [ -n "$main_win" ]; then
        "$probe" "$main_win" $((SETTLE_LIMIT * 1000)) >/dev/null || true
        "$probe" "$main_win" $((SETTLE_LIMIT * 1000)) >/dev/null || true
    fi
}
# shot NAME: a screenshot once the program has settled and two pictures in a row agree.
shot() {
    local deadline=$((SECONDS + SETTLE_LIMIT))
    settle
    import -window root "$work/still.png"
    while :; do
        sleep 0.2
        settle
        import -window root "$out/$1.png"
        [ "$(differing "$work/still.png" "$out/$1.png")" = 0 ] && break
        [ "$SECONDS" -lt "$deadline" ] || break
        cp "$out/$1.png" "$work/still.png"
    done
}

# e2e_start_xvfb: the X server, on a display number of its own choosing, as DISPLAY.
e2e_start_xvfb() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$work/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# e2e_wait_for_note: `note` is the usage note's window once it shows (empty when it does not).
e2e_wait_for_note() {
    note=""
    local deadline=$((SECONDS + START_LIMIT))
    while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$app_pid" 2>/dev/null; do
        note=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n1 || true)
        [ -n "$note" ] && break
        sleep 0.2
    done
}

# e2e_wait_for_charts BACKGROUND: `main_win` is the main window once it shows more than 10000
# pixels of the charts' background (the note closed first).
e2e_wait_for_charts() {
    local deadline=$((SECONDS + START_LIMIT))
    while [ "$SECONDS" -lt "$deadline" ]; do
        main_win=$(xdotool search --onlyvisible --class velmora 2>/dev/null | grep -vx "$note" |
            head -n1 || true)
        if [ -n "$main_win" ]; then
            import -window root "$work/probe.png"
            [ "$(count "$work/probe.png" "$1")" -gt 10000 ] && break
        fi
        sleep 0.2
    done
}

# e2e_exit: File > Exit through the keyboard; checks that the program ends with status 0.
e2e_exit() {
    xdotool key alt+f
    settle
    xdotool key x
    local status=timeout
    local deadline=$((SECONDS + START_LIMIT))
    while [ "$SECONDS" -lt "$deadline" ]; do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            status=0
            wait "$app_pid" || status=$?
            app_pid=""
            break
        fi
        sleep 0.2
    done
    check "File > Exit ends the program with status 0 (got $status)" test "$status" = 0
}
