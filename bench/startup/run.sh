#!/usr/bin/env bash
# Whole-process start-up under Xvfb on the path a user takes: from the exec of the process to the
# moment the first frame of all five chart windows has reached the X server, the usage note
# dismissed on the way by a Return key typed through the X server (XTest, bench/startup/
# type_return) as soon as the note has the keyboard focus. Beside it, started the same way:
# - the fair peer, `empty_main_window --note`: a modal message box of the same kind, then, once the
#   key has closed it, an empty QMainWindow given the screen's area and shown maximised;
# - the same peer without the box, the cost of a bare full-screen main window.
# Each program prints its moments itself (VELMORA_FIRST_FRAME=exit: the paint of its last window
# flushed, one round trip to the X server, a time stamp, exit), so the measured step stops there
# and includes neither the shut-down nor a screenshot. The three are started in turn, the order
# rotating from round to round; a ratio is taken within a round, and every figure is the median
# over the rounds after the first (the first after the server started is shown on its own, cold)
# with the smallest and largest round. One further start of the program checks, by a screenshot,
# that the chart background (RGB FF FF D9) is on the screen when the program says so.
#
#   bench/startup/run.sh [BUILD_DIR]
# Environment: VELMORA_BENCH_CPUS (the taskset CPU list of the X server, the programs and the
# typist; default the last two CPUs), RUNS (rounds, at least 11; default 15), SCREEN (default
# 1920x1080x24), GOAL (the ratio to the fair peer to meet, default 1.15), RAW (set: every round
# printed too), VELMORA_BENCH_OUT (a folder: the figures are also written there, startup.tsv, for
# bench/run.sh).
set -euo pipefail

build=${1:-build}
runs=${RUNS:-15}
screen=${SCREEN:-1920x1080x24}
goal=${GOAL:-1.15}
cpus=${VELMORA_BENCH_CPUS:-}
if [ -z "$cpus" ]; then
    last=$(($(nproc) - 1))
    cpus=$((last > 0 ? last - 1 : 0)),$last
fi
program=$build/app/velmora
peer=$build/bench/startup/empty_main_window
typist=$build/bench/startup/type_return

for tool in Xvfb taskset; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
for binary in "$program" "$peer" "$typist"; do
    if [ ! -x "$binary" ]; then
        echo "missing $binary: build with -DVELMORA_BENCH=ON first" >&2
        exit 1
    fi
done
if [ "$runs" -lt 11 ]; then
    echo "RUNS must be at least 11" >&2
    exit 1
fi

source "$(dirname "${BASH_SOURCE[0]}")/../x_server.sh"
start_x_server "$screen" "$cpus"
# The program's settings (recent files) stay out of the user's.
export XDG_CONFIG_HOME=$work/config
export QT_QPA_PLATFORM=xcb

now_ns() { echo "${EPOCHREALTIME/./}000"; }

# start NAME TYPED BINARY [ARGS...]: one start. With TYPED=1 the typist watches the server first
# and types Return into the box. Appends to NAME.tsv: milliseconds from the exec to the frame, to
# the box mapped, to the key press processed by the server, and from the key to the frame.
start() {
    local name=$1 typed=$2
    shift 2
    local t0 out frame mapped key typist_pid=""
    rm -f "$work/typist.out"
    touch "$work/typist.out"
    if [ "$typed" = 1 ]; then
        taskset -c "$cpus" "$typist" 30 >"$work/typist.out" 2>>"$work/$name.err" &
        typist_pid=$!
        # "ready" is its first line: it watches the root window from then on.
        until grep -q '^ready' "$work/typist.out" 2>/dev/null; do sleep 0.005; done
    fi
    t0=$(now_ns)
    out=$(env VELMORA_FIRST_FRAME=exit timeout 30 taskset -c "$cpus" "$@" 2>>"$work/$name.err") ||
        true
    if [ -n "$typist_pid" ]; then
        wait "$typist_pid" || true
    fi
    frame=$(awk '$1 == "velmora-frame" && $2 != "note" { print $3 }' <<<"$out")
    mapped=$(awk '$1 == "type_return" && $2 == "mapped" { print $3 }' "$work/typist.out")
    key=$(awk '$1 == "type_return" && $2 == "typed" { print $3 }' "$work/typist.out")
    if [ -z "$frame" ]; then
        echo "$name: no frame signal (stderr in $work/$name.err)" >&2
        cat "$work/$name.err" >&2
        exit 1
    fi
    awk -v t="$t0" -v f="$frame" -v n="${mapped:-0}" -v k="${key:-0}" 'BEGIN {
        printf "%.3f\t%s\t%s\t%s\n", (f - t) / 1e6, n ? sprintf("%.3f", (n - t) / 1e6) : "-",
            k ? sprintf("%.3f", (k - t) / 1e6) : "-", k ? sprintf("%.3f", (f - k) / 1e6) : "-"
    }' >>"$work/$name.tsv"
}

sides=(program peer_note peer_bare)
run_side() {
    case $1 in
        program) start program 1 "$program" ;;
        peer_note) start peer_note 1 "$peer" --note ;;
        peer_bare) start peer_bare 0 "$peer" ;;
    esac
}
for i in $(seq "$runs"); do
    # Rotate the order, so that none always follows another.
    for k in 0 1 2; do
        run_side "${sides[$(((i + k) % 3))]}"
    done
done

# column FILE N: the Nth column of every round after the first.
column() { tail -n +2 "$1" | cut -f "$2"; }
# stats: median, min, max of the numbers on standard input.
stats() {
    sort -n | awk '{ v[++n] = $1 }
        END {
            if (n == 0) { print "- - -"; exit }
            m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
            printf "%.2f %.2f %.2f\n", m, v[1], v[n]
        }'
}
first() { head -n 1 "$1" | cut -f "$2" | awk '{ printf($1 == "-" ? "-" : "%.2f", $1) }'; }
# ratios A B: the per-round ratio of the frames of A and B.
ratios() { paste <(column "$work/$1.tsv" 1) <(column "$work/$2.tsv" 1) | awk '{ print $1 / $2 }'; }

# The check by picture: the program keeps running after its signal, the screen is taken.
shot_ok="not checked (ImageMagick's import not installed)"
if command -v import >/dev/null && command -v convert >/dev/null; then
    taskset -c "$cpus" "$typist" 30 >/dev/null 2>&1 &
    typist_pid=$!
    sleep 0.2
    VELMORA_FIRST_FRAME=hold taskset -c "$cpus" "$program" >"$work/hold.out" 2>/dev/null &
    hold_pid=$!
    for _ in $(seq 200); do
        grep -q "velmora-frame charts" "$work/hold.out" && break
        sleep 0.05
    done
    import -window root "$work/shot.png"
    kill "$hold_pid" 2>/dev/null || true
    wait "$hold_pid" 2>/dev/null || true
    wait "$typist_pid" 2>/dev/null || true
    background=$(convert "$work/shot.png" -format %c histogram:info:- |
        awk '$3 == "#FFFFD9" { n += $1 } END { print n + 0 }')
    if [ "$background" -gt 0 ]; then
        shot_ok="yes: $background pixels of the chart background on the screen at the signal"
    else
        shot_ok="NO: the chart background is not on the screen at the signal"
    fi
fi

rounds=$((runs - 1))
row() { # LABEL FILE COLUMN
    local m lo hi
    read -r m lo hi < <(column "$2" "$3" | grep -v '^-$' | stats)
    printf "| %s | %s ms | %s–%s ms | %s ms |\n" "$1" "$m" "$lo" "$hi" "$(first "$2" "$3")"
}
echo "Whole-process start-up to the first presented frame, Xvfb $screen, CPUs $cpus,"
echo "$runs rounds of the three, the order rotating; medians and min–max of the $rounds rounds after the first"
echo
echo "| started | median | min–max | first round (cold) |"
echo "|---|---|---|---|"
row "velmora: exec to the first frame of all five charts, note typed away" "$work/program.tsv" 1
row "velmora: exec to the usage note mapped" "$work/program.tsv" 2
row "velmora: exec to the Return key processed by the server" "$work/program.tsv" 3
row "velmora: the key to the first frame of the charts" "$work/program.tsv" 4
row "peer: box typed away, then a full-screen QMainWindow (exec to its frame)" \
    "$work/peer_note.tsv" 1
row "peer: exec to its box mapped" "$work/peer_note.tsv" 2
row "peer: the key to the first frame of its window" "$work/peer_note.tsv" 4
row "peer without the box: a full-screen QMainWindow (exec to its frame)" "$work/peer_bare.tsv" 1
echo
read -r r_med r_lo r_hi < <(ratios program peer_note | stats)
read -r b_med b_lo b_hi < <(ratios program peer_bare | stats)
verdict=$(awk -v r="$r_med" -v g="$goal" 'BEGIN { print (r <= g ? "met" : "missed") }')
echo "start-up ratio to the fair peer (median of the per-round ratios): $r_med (min–max $r_lo–$r_hi), goal <= $goal: $verdict"
echo "start-up ratio to the peer without the box: $b_med (min–max $b_lo–$b_hi)"
echo "background colour on the screen at the program's signal: $shot_ok"
if [ -n "${VELMORA_BENCH_OUT:-}" ]; then
    {
        printf 'startup_ratio\t%s\t%s\t%s\n' "$r_med" "$r_lo" "$r_hi"
        printf 'startup_ratio_bare\t%s\t%s\t%s\n' "$b_med" "$b_lo" "$b_hi"
        for side in "${sides[@]}"; do
            read -r m lo hi < <(column "$work/$side.tsv" 1 | stats)
            printf 'startup_%s_ms\t%s\t%s\t%s\n' "$side" "$m" "$lo" "$hi"
        done
    } >"$VELMORA_BENCH_OUT/startup.tsv"
fi
if [ -n "${RAW:-}" ]; then
    for side in "${sides[@]}"; do
        echo "$side, per round: frame, box mapped, key, key to frame (ms)"
        cat "$work/$side.tsv"
    done
fi
