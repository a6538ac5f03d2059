#!/usr/bin/env bash
# The real program under random input in a real X server: a seeded sequence of clicks, Ctrl-clicks,
# drags of both buttons (also out of the window), wheel turns, keys, toolbar buttons, menus,
# closing and reopening charts and resizing the main window, for a bounded time. Every few actions
# the program must answer the window manager's ping within the liveness limit; at the end it must
# leave through File > Exit with status 0, and its output must hold no sanitizer report. A random
# File > Exit on the way ends a run cleanly; the program is then started again.
#   velmora_random_input.sh PATH/TO/velmora PATH/TO/x_ping_probe OUTPUT_DIR
# Environment:
#   VELMORA_RANDOM_SECONDS   how long the input goes on (default 60)
#   VELMORA_RANDOM_SEED      the seed of the sequence (default: from the clock); printed to replay
#   VELMORA_RANDOM_RECORD    a file to which a line "seconds actions runs rss_kib" is added every
#                            VELMORA_RANDOM_RECORD_EVERY seconds (default 60)
set -euo pipefail

velmora=$1
probe=$2
out=$3
mkdir -p "$out"

for tool in Xvfb xdotool import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

DURATION=${VELMORA_RANDOM_SECONDS:-60}
SEED=${VELMORA_RANDOM_SEED:-$(( $(date +%s%N) % 1000000000 ))}
RECORD=${VELMORA_RANDOM_RECORD:-}
RECORD_EVERY=${VELMORA_RANDOM_RECORD_EVERY:-60}
LIVENESS_MS=10000      # the longest the program may take to answer a ping
PROBE_EVERY=15         # actions between two pings
REVIVE_EVERY=150       # actions between two checks that the toolbar still shows
START_LIMIT=120        # seconds for a (sanitizer) start-up to show its windows
EXIT_LIMIT=60          # seconds for File > Exit to end the process
SCREEN_W=1280
SCREEN_H=1024

echo "seed $SEED, $DURATION s (replay: VELMORA_RANDOM_SEED=$SEED)"
RANDOM=$SEED

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "seed $SEED; the last actions:"
    tail -n 20 "$out/actions.log" 2>/dev/null || true
    echo "the program's output (last lines):"
    tail -n 40 "$out/velmora-run$runs.log" 2>/dev/null || true
    exit 1
}

# The X server, on a display number of its own choosing.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi
# A settings folder of its own, so the user's recent-file list is neither read nor written.
export XDG_CONFIG_HOME="$work/config"

actions=0
runs=0
main_win=""
toolbar_y=0
toolbar_end=0
: >"$out/actions.log"

act() {  # act DESCRIPTION XDOTOOL-ARGS...: one input action, logged
    local what=$1
    shift
    actions=$((actions + 1))
    echo "$actions $what" >>"$out/actions.log"
    xdotool "$@" >/dev/null 2>&1 || true
}
rnd() { echo $((RANDOM % $1)); }                      # 0 .. N-1
rnd_x() { echo $((RANDOM * SCREEN_W / 32768)); }
rnd_y() { echo $((RANDOM * SCREEN_H / 32768)); }

alive() { [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; }

# The program's end: status 0 is a clean end of a run, anything else fails the test.
reap() {
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status (run $runs, action $actions)"
    echo "run $runs ended cleanly after $actions actions"
}

start_program() {
    runs=$((runs + 1))
    "$velmora" >"$out/velmora-run$runs.log" 2>&1 &
    app_pid=$!
    # The usage note first, alone; Return dismisses it and the main window comes up.
    local note="" deadline=$((SECONDS + START_LIMIT))
    while [ -z "$note" ]; do
        alive || { reap; fail "the program ended during start-up"; }
        [ "$SECONDS" -lt "$deadline" ] || fail "no usage note within $START_LIMIT s"
        note=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n1 || true)
        sleep 0.2
    done
    main_win=""
    while [ -z "$main_win" ]; do
        alive || { reap; fail "the program ended during start-up"; }
        [ "$SECONDS" -lt "$deadline" ] || fail "no main window within $START_LIMIT s"
        xdotool key Return >/dev/null 2>&1 || true
        sleep 0.5
        main_win=$(xdotool search --onlyvisible --class velmora 2>/dev/null | grep -vx "$note" |
            head -n1 || true)
    done
    find_toolbar
}

# Whether the toolbar shows at the top of the screen, by the yellow question mark of its last
# button; sets qx, qy to its centre.
toolbar_shows() {
    import -window root "$work/probe.png"
    read -r qx qy < <(convert "$work/probe.png" -crop "${SCREEN_W}x120+0+0" +repage txt:- |
        awk '$3 == "#FFFF00" { split($1, p, /[,:]/); x += p[1]; y += p[2]; n++ }
            END { if (n) printf "%d %d\n", x / n, y / n; else print "0 0" }')
    [ "$qx" -gt 0 ]
}

# A random walk can hide the toolbar (View > Toolbar) and close every chart, after which nothing
# but the menus does anything. Now and then the main window gets its full size back and, if the
# toolbar is hidden, View > Toolbar shows it again. Best effort: a dialog may have the keyboard.
revive() {
    act "revive: full size" windowmove "$main_win" 0 0 windowsize "$main_win" $SCREEN_W $SCREEN_H \
        mousemove $((SCREEN_W / 2)) $((SCREEN_H / 2))
    settle_briefly
    toolbar_shows && return 0
    act "revive: View > Toolbar" key Escape Escape alt+v sleep 0.2 key Return
    settle_briefly
    if toolbar_shows; then
        toolbar_y=$qy
        toolbar_end=$((qx + 12))
        revived=$((revived + 1))
    fi
}
settle_briefly() { "$probe" "$main_win" "$LIVENESS_MS" >/dev/null 2>&1 || true; }

# The toolbar's row, found by the yellow question mark of its last button once the charts show.
find_toolbar() {
    local deadline=$((SECONDS + START_LIMIT))
    until toolbar_shows; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no toolbar within $START_LIMIT s"
        sleep 0.5
    done
    toolbar_y=$qy
    toolbar_end=$((qx + 12))
}

liveness() {
    local ms status=0 deadline
    ms=$("$probe" "$main_win" "$LIVENESS_MS" 2>&1) || status=$?
    if [ "$status" -eq 3 ]; then
        # The main window is gone: a File > Exit is under way (the sanitizer build's exit checks
        # take seconds). The process must end; the caller reaps it.
        deadline=$((SECONDS + EXIT_LIMIT))
        while alive && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
        alive && fail "the main window is gone but the program still runs after $EXIT_LIMIT s"
        return 0
    fi
    if [ "$status" -ne 0 ]; then
        alive || return 0  # ended meanwhile: the caller reaps it
        fail "no answer to the ping within $((LIVENESS_MS / 1000)) s ($ms)"
    fi
    [ "$ms" -gt "$slowest_ping" ] && slowest_ping=$ms
    return 0
}

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null || echo 0; }

# One random action.
KEYS=(Left Right Up Down plus minus KP_Add KP_Subtract Home End Prior Next Escape Return space Tab
    ctrl+Tab ctrl+shift+Tab ctrl+F6 ctrl+w ctrl+F4 Caps_Lock Num_Lock Scroll_Lock F1 F5 0 1 2 3 4
    a z ctrl+n ctrl+o ctrl+s ctrl+p ctrl+z ctrl+c ctrl+v shift+Left ctrl+plus ctrl+minus BackSpace
    Delete Insert Menu shift+F10)
MENUS=(f e v w h)
random_action() {
    local x y x2 y2 b steps i
    case $(rnd 20) in
    0 | 1 | 2)
        x=$(rnd_x) y=$(rnd_y)
        act "click $x $y" mousemove "$x" "$y" click 1 ;;
    3)
        x=$(rnd_x) y=$(rnd_y)
        act "ctrl-click $x $y" mousemove "$x" "$y" keydown ctrl click 1 keyup ctrl ;;
    4)
        x=$(rnd_x) y=$(rnd_y)
        act "double-click $x $y" mousemove "$x" "$y" click --repeat 2 --delay 80 1 ;;
    5 | 6 | 7)
        # A drag with either button, in a few steps, ending anywhere: inside a chart, on another
        # window, on the bars, beyond the main window or at the screen's edges.
        b=$((1 + 2 * $(rnd 2))) x=$(rnd_x) y=$(rnd_y) steps=$((1 + $(rnd 5)))
        local moves=()
        for ((i = 0; i < steps; i++)); do
            x2=$(($(rnd_x) * 2 - SCREEN_W / 2)) y2=$(($(rnd_y) * 2 - SCREEN_H / 2))
            moves+=(mousemove -- "$x2" "$y2" sleep 0.03)
        done
        act "drag button $b from $x $y in $steps steps to $x2 $y2" \
            mousemove "$x" "$y" mousedown "$b" "${moves[@]}" mouseup "$b" ;;
    8 | 9)
        x=$(rnd_x) y=$(rnd_y) b=$((4 + $(rnd 2)))
        local mod=() n=$((1 + $(rnd 4))) dir=up
        [ "$b" -eq 5 ] && dir=down
        case $(rnd 3) in 1) mod=(keydown ctrl) ;; 2) mod=(keydown shift) ;; esac
        act "wheel $dir x$n ${mod[*]} at $x $y" mousemove "$x" "$y" "${mod[@]}" \
            click --repeat "$n" --delay 20 "$b" keyup ctrl keyup shift ;;
    10 | 11 | 12)
        local key=${KEYS[$(rnd ${#KEYS[@]})]}
        act "key $key" key "$key" ;;
    13 | 14 | 15)
        # A toolbar button: a task (brings its chart to the front or opens it again), a view
        # command or About.
        x=$((2 + $(rnd "$toolbar_end")))
        act "toolbar $x" mousemove "$x" "$toolbar_y" click 1 ;;
    16)
        # A menu through the keyboard: opened, walked, and left or chosen. File's items are left
        # with Escape but for a rare Return, which may be Exit: that run then ends cleanly.
        local m=${MENUS[$(rnd ${#MENUS[@]})]} n=$(rnd 8) last=Escape
        [ "$m" != f ] || [ "$(rnd 10)" -eq 0 ] && [ "$(rnd 2)" -eq 0 ] && last=Return
        local walk=()
        for ((i = 0; i < n; i++)); do walk+=(Down); done
        act "menu alt+$m ${walk[*]} $last" key alt+"$m" sleep 0.1 key "${walk[@]}" "$last" ;;
    17)
        x=$(rnd_x) y=$((4 + $(rnd 16)))
        act "menu bar click $x $y" mousemove "$x" "$y" click 1 sleep 0.1 key Escape ;;
    18)
        # The main window resized, now and then back to the full screen.
        if [ "$(rnd 3)" -eq 0 ]; then
            act "resize full" windowmove "$main_win" 0 0 windowsize "$main_win" $SCREEN_W $SCREEN_H
        else
            x=$((200 + $(rnd $((SCREEN_W - 200))))) y=$((150 + $(rnd $((SCREEN_H - 150)))))
            act "resize ${x}x$y" windowsize "$main_win" "$x" "$y"
        fi ;;
    19)
        act "close the active chart" key ctrl+w ;;
    esac
}

slowest_ping=0
revived=0
qx=0
qy=0
end=$((SECONDS + DURATION))
next_record=$SECONDS
start_program
rss_start=$(rss_kib)
rss_max=$rss_start
[ -n "$RECORD" ] && echo "# seed $SEED; seconds actions runs rss_kib" >>"$RECORD"
while [ "$SECONDS" -lt "$end" ]; do
    random_action
    if ! alive; then
        reap
        start_program
        continue
    fi
    if [ $((actions % REVIVE_EVERY)) -eq 0 ]; then
        revive
        alive || continue
    fi
    if [ $((actions % PROBE_EVERY)) -eq 0 ]; then
        liveness
        rss=$(rss_kib)
        [ "$rss" -gt "$rss_max" ] && rss_max=$rss
    fi
    if [ -n "$RECORD" ] && [ "$SECONDS" -ge "$next_record" ]; then
        echo "$SECONDS $actions $runs $(rss_kib)" >>"$RECORD"
        next_record=$((SECONDS + RECORD_EVERY))
    fi
done

# The end: a release of every button, popups and dialogs closed, then File > Exit.
act "release and close popups" mouseup 1 mouseup 3 key Escape Escape Escape
liveness
alive || { reap; start_program; }
rss_end=$(rss_kib)
deadline=$((SECONDS + EXIT_LIMIT))
while alive; do
    [ "$SECONDS" -lt "$deadline" ] || fail "File > Exit did not end the program within $EXIT_LIMIT s"
    # Without a window manager the keyboard follows the pointer unless a window took the focus:
    # a dialog still open gets its Escape first, then the main window, full size, the focus.
    for dialog in $(xdotool search --onlyvisible --class velmora 2>/dev/null | grep -vx "$main_win"); do
        act "Escape to dialog $dialog" windowfocus "$dialog" key Escape
    done
    act "File > Exit" windowmove "$main_win" 0 0 windowsize "$main_win" $SCREEN_W $SCREEN_H \
        mousemove $((SCREEN_W / 2)) $((SCREEN_H / 2)) windowfocus "$main_win" \
        key Escape Escape alt+f sleep 0.5 key x
    for _ in $(seq 20); do
        alive || break
        sleep 0.25
    done
done
reap

if grep -lE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: .*Sanitizer' \
    "$out"/velmora-run*.log; then
    fail "a sanitizer report (above: the logs that hold it)"
fi
[ -n "$RECORD" ] && echo "$SECONDS $actions $runs $rss_end" >>"$RECORD"
echo "seed $SEED: $actions actions in $SECONDS s, $runs runs, slowest ping ${slowest_ping} ms," \
    "toolbar shown again $revived times," \
    "RSS of the last run: start $rss_start KiB, end $rss_end KiB, max seen $rss_max KiB"
