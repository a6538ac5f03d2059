#!/usr/bin/env bash
# The real program in a real X server, once without a window manager and once under openbox: the
# keyboard reaches the menus as soon as the main window shows (Alt+H opens Help, Alt+W the Window
# menu), and closing the active chart window activates the one directly under it in the stacking
# order. The active window is told by its caption: the start-up cascade puts the captions one
# below the other, Task 4 at the top and the active Task 0 lowest, and only the active caption is
# framed in dark blue.
#   window_order_e2e.sh PATH/TO/velmora OUTPUT_DIR
set -euo pipefail

velmora=$1
out=$2
mkdir -p "$out"

for tool in Xvfb xdotool import convert openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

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

START_LIMIT=120  # seconds for the (sanitizer) program to show a window
ACTIVE_EDGE=1B4E6E
CAPTION_EDGE=9B9B9B
COLUMN=300  # a column through every caption of the cascade, clear of the titles

# wait_for SECONDS COMMAND...: polls until the command succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
gone() { ! visible "$1"; }
gone_process() { ! kill -0 "$1" 2>/dev/null; }
# The chart background, RGB(255, 255, 217), covers much of the screen.
charts_show() {
    import -window root "$work/probe.png"
    [ "$(convert "$work/probe.png" -format %c histogram:info:- |
        awk '$3 == "#FFFFD9" { n += $1 } END { print n + 0 }')" -gt 10000 ]
}
# The program has handled the keys sent so far and the screen has come to rest.
still() {
    local a=$work/still-a.png b=$work/still-b.png
    import -window root "$a"
    sleep 0.3
    import -window root "$b"
    [ "$(compare -metric AE "$a" "$b" null: 2>&1 || true)" = 0 ]
}
# caption_tops FILE: the top row of each caption in the column, active or not, top to bottom, and
# on a second line the top row of the active one.
caption_tops() {
    convert "$1" -crop "1x1024+$COLUMN+0" +repage txt:- |
        awk -v edge="#$CAPTION_EDGE" -v active="#$ACTIVE_EDGE" '
            NR > 1 { split($1, p, /[,:]/); c[p[2]] = $3 }
            END {
                a = -1; last = -100; tops = ""
                for (y = 0; y < 1024; y++) {
                    # A caption begins with its edge over its face; its lower edge lies over
                    # the chart background.
                    top = (c[y] == edge || c[y] == active) && c[y + 1] != c[y] && c[y + 1] != "#FFFFD9"
                    if (top && y - last > 10) { tops = tops " " y; last = y }
                    if (c[y] == active && a < 0) a = y
                }
                print tops; print a
            }'
}
# active_task SHOT: the task of the active caption, by its place in the start-up cascade.
active_task() {
    local tops active i
    { read -r tops; read -r active; } < <(caption_tops "$1")
    for i in "${!cascade[@]}"; do
        if [ $((active - cascade[i])) -ge -3 ] && [ $((active - cascade[i])) -le 3 ]; then
            echo $((4 - i))
            return
        fi
    done
    echo "none"
}
# after NAME KEYS...: sends the keys, waits for the screen to rest and takes a screenshot.
after() {
    local name=$1
    shift
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.2
    done
    wait_for 30 still || true
    import -window root "$out/$name.png"
}

# run WM: one session, with openbox or with no window manager ("none").
run() {
    local wm=$1
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb-$wm.log" 2>&1 &
    local xvfb=$! wm_pid=""
    pids+=("$xvfb")
    exec 3>&-
    wait_for 10 test -s "$work/display"
    export DISPLAY=":$(head -n1 "$work/display")"
    : >"$work/display"
    if [ "$wm" = openbox ]; then
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        wm_pid=$!
        pids+=("$wm_pid")
        check "$wm: openbox manages the screen" wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
    fi

    "$velmora" >"$out/velmora-$wm.log" 2>&1 &
    local app=$!
    pids+=("$app")
    check "$wm: the usage note is shown" wait_for "$START_LIMIT" visible '^Velmora$'
    wait_for 30 still || true
    xdotool key Return
    check "$wm: the charts show after the note" wait_for "$START_LIMIT" charts_show
    wait_for 30 still || true
    import -window root "$out/$wm-1-start.png"
    local tops active
    { read -r tops; read -r active; } < <(caption_tops "$out/$wm-1-start.png")
    read -r -a cascade <<<"$tops"
    echo "$wm: captions at rows ${cascade[*]}, the active one at $active"
    check "$wm: five captions in the cascade" test "${#cascade[@]}" = 5
    check "$wm: Task 0 is active at start-up" test "$(active_task "$out/$wm-1-start.png")" = 0

    # Help > About through the keyboard before anything was clicked.
    xdotool key alt+h
    sleep 0.3
    xdotool key Return
    check "$wm: Alt+H, Enter opens the About box at once" wait_for 30 visible '^About Velmora$'
    import -window root "$out/$wm-2-about.png"
    xdotool key Return
    check "$wm: the About box closes with Enter" wait_for 30 gone '^About Velmora$'

    # The Window menu lists the charts in creation order: 2 is Task 3, 4 is Task 1.
    after "$wm-3-task3" alt+w 2
    check "$wm: Window > 2 activates Task 3" test "$(active_task "$out/$wm-3-task3.png")" = 3
    after "$wm-4-task1" alt+w 4
    check "$wm: Window > 4 activates Task 1" test "$(active_task "$out/$wm-4-task1.png")" = 1
    after "$wm-5-closed1" ctrl+w
    check "$wm: closing Task 1 activates Task 3, directly under it" test "$(active_task "$out/$wm-5-closed1.png")" = 3
    after "$wm-6-closed3" ctrl+w
    check "$wm: closing Task 3 activates Task 0, directly under it" test "$(active_task "$out/$wm-6-closed3.png")" = 0

    xdotool key alt+f
    sleep 0.3
    xdotool key x
    local status=timeout
    if wait_for "$START_LIMIT" gone_process "$app"; then
        status=0
        wait "$app" || status=$?
    fi
    check "$wm: File > Exit ends the program with status 0 (got $status)" test "$status" = 0
    local pid
    for pid in $wm_pid $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

run none
run openbox
echo "screenshots in $out"
[ "$failures" -eq 0 ]
