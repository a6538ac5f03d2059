#!/usr/bin/env bash
# Whole-process start-up under Xvfb: from the moment the process is started to the moment the
# first frame of all five chart windows has reached the X server, beside an empty QMainWindow
# program shown maximised and started the same way (the peer). Both print that moment themselves
# (VELMORA_FIRST_FRAME=exit: the paint of the last window flushed, then one round trip to the
# server, then a time stamp, then exit), so the measured step stops there and includes neither
# the program's shut-down nor a screenshot. The program's usage note is closed as soon as its own
# frame is on the screen; its moment is shown too. One further start of the program checks, by a
# screenshot, that the chart background (RGB FF FF D9) is on the screen when the program says so.
#
#   bench/startup/run.sh [BUILD_DIR]
# Environment: RUNS (starts of each program, alternating, at least 7; default 11), CPUS (the
# taskset CPU list for the X server and the programs; default the last two CPUs), SCREEN
# (default 1920x1080x24), GOAL (the ratio to meet, default 1.5).
set -euo pipefail

build=${1:-build}
runs=${RUNS:-11}
screen=${SCREEN:-1920x1080x24}
goal=${GOAL:-1.5}
if [ -z "${CPUS:-}" ]; then
    last=$(($(nproc) - 1))
    CPUS=$((last > 0 ? last - 1 : 0)),$last
fi
program=$build/app/velmora
peer=$build/bench/startup/empty_main_window

for tool in Xvfb taskset; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
for binary in "$program" "$peer"; do
    if [ ! -x "$binary" ]; then
        echo "missing $binary: build with -DVELMORA_BENCH=ON first" >&2
        exit 1
    fi
done
if [ "$runs" -lt 7 ]; then
    echo "RUNS must be at least 7" >&2
    exit 1
fi

source "$(dirname "${BASH_SOURCE[0]}")/../x_server.sh"
start_x_server "$screen" "$CPUS"
# The program's settings (recent files) stay out of the user's.
export XDG_CONFIG_HOME=$work/config
export QT_QPA_PLATFORM=xcb

now_us() { echo "${EPOCHREALTIME/./}"; }

# start NAME BINARY: one start; appends the milliseconds to the frame (and the note) to NAME.ms.
start() {
    local name=$1 binary=$2 t0 out stamp note
    t0=$(now_us)
    out=$(env VELMORA_FIRST_FRAME=exit timeout 30 taskset -c "$CPUS" "$binary" \
        2>>"$work/$name.err") || true
    stamp=$(awk '$1 == "velmora-frame" && $2 != "note" { print $3 }' <<<"$out")
    note=$(awk '$1 == "velmora-frame" && $2 == "note" { print $3 }' <<<"$out")
    if [ -z "$stamp" ]; then
        echo "$name: no frame signal (stderr in $work/$name.err)" >&2
        cat "$work/$name.err" >&2
        exit 1
    fi
    awk -v s="$stamp" -v t="$t0" 'BEGIN { printf "%.3f\n", (s / 1000 - t) / 1000 }' >>"$work/$name.ms"
    if [ -n "$note" ]; then
        awk -v s="$note" -v t="$t0" 'BEGIN { printf "%.3f\n", (s / 1000 - t) / 1000 }' \
            >>"$work/$name.note.ms"
    fi
}

for i in $(seq "$runs"); do
    # Alternate which goes first, so that neither always follows the other.
    if [ $((i % 2)) -eq 1 ]; then
        start program "$program"
        start peer "$peer"
    else
        start peer "$peer"
        start program "$program"
    fi
done

# stats FILE: first, median, min, max of all but the first start (the first one after the X
# server started, shown on its own as the cold figure).
stats() {
    local first
    first=$(head -n 1 "$1")
    tail -n +2 "$1" | sort -n | awk -v first="$first" '{ v[++n] = $1 }
        END {
            m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
            printf "%s %s %s %s %d\n", first, m, v[1], v[n], n
        }'
}
read -r p_first p_med p_min p_max _ < <(stats "$work/program.ms")
read -r q_first q_med q_min q_max q_n < <(stats "$work/peer.ms")
read -r n_first n_med n_min n_max _ < <(stats "$work/program.note.ms")

# The check by picture: the program keeps running after its signal, the screen is taken.
shot_ok="not checked (ImageMagick's import not installed)"
if command -v import >/dev/null && command -v convert >/dev/null; then
    VELMORA_FIRST_FRAME=hold taskset -c "$CPUS" "$program" >"$work/hold.out" 2>/dev/null &
    hold_pid=$!
    for _ in $(seq 200); do
        grep -q "velmora-frame charts" "$work/hold.out" && break
        sleep 0.05
    done
    import -window root "$work/shot.png"
    kill "$hold_pid" 2>/dev/null || true
    wait "$hold_pid" 2>/dev/null || true
    background=$(convert "$work/shot.png" -format %c histogram:info:- |
        awk '$3 == "#FFFFD9" { n += $1 } END { print n + 0 }')
    if [ "$background" -gt 0 ]; then
        shot_ok="yes: $background pixels of the chart background on the screen at the signal"
    else
        shot_ok="NO: the chart background is not on the screen at the signal"
    fi
fi

ratio=$(awk -v a="$p_med" -v b="$q_med" 'BEGIN { printf "%.2f", a / b }')
verdict=$(awk -v r="$ratio" -v g="$goal" 'BEGIN { print (r <= g ? "met" : "missed") }')
echo "Whole-process start-up to the first presented frame, Xvfb $screen, CPUs $CPUS,"
echo "$runs starts of each program, alternating; medians and min-max of the $q_n starts after the first"
echo
echo "| started | median | min-max | first start |"
echo "|---|---|---|---|"
printf "| velmora: first frame of all five charts | %.1f ms | %.1f-%.1f ms | %.1f ms |\n" \
    "$p_med" "$p_min" "$p_max" "$p_first"
printf "| velmora: the usage note on the screen (closed at once) | %.1f ms | %.1f-%.1f ms | %.1f ms |\n" \
    "$n_med" "$n_min" "$n_max" "$n_first"
printf "| empty QMainWindow, maximised (peer) | %.1f ms | %.1f-%.1f ms | %.1f ms |\n" \
    "$q_med" "$q_min" "$q_max" "$q_first"
echo
echo "start-up ratio (medians): $ratio x the peer, goal <= $goal: $verdict"
echo "background colour on the screen at the program's signal: $shot_ok"
