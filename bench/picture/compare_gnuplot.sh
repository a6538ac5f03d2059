#!/usr/bin/env bash
# The whole velmora-render process for a 1920x1080 PNG of Task 1, beside gnuplot's png terminal
# drawing the same chart from the same numbers: the task's arrays as velmora-render draws them
# (two curves of 1701 points and the 18 nodes, exported by bench/picture/task_points before the
# timing), the nodes as numbered circles, the curves in their colours and widths, grid, axis
# captions and the three-line legend, at the same size. Each run is a whole process, from its start
# until it has exited with the file written (gnuplot reading the data file included); the two
# alternate, which one goes first changing from round to round, so that a change in the machine's
# load meets both alike. Every figure is a median with its min-max; the ratio is the median of the
# per-round ratios.
#
# Usage: bench/picture/compare_gnuplot.sh [ROUNDS]   (default 21; one warm-up round first)
# VELMORA_RENDER and TASK_POINTS name the programs (default build/tools/velmora-render and
# build/bench/picture/task_points); VELMORA_BENCH_CPUS pins both sides with taskset; with
# VELMORA_BENCH_OUT set, the figures are also written there (gnuplot.tsv) for bench/run.sh.
# gnuplot (Debian gnuplot-nox) is needed by this benchmark only.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
RENDER=${VELMORA_RENDER:-$ROOT/build/tools/velmora-render}
POINTS=${TASK_POINTS:-$(dirname "$RENDER")/../bench/picture/task_points}
ROUNDS=${1:-21}
GOAL=0.5
TASK=1

for program in "$RENDER" "$POINTS"; do
    if [ ! -x "$program" ]; then
        echo "compare_gnuplot: $program not found; build with -DVELMORA_BENCH=ON first" >&2
        exit 1
    fi
done
if ! command -v gnuplot >/dev/null; then
    echo "compare_gnuplot: gnuplot not found (apt-get install gnuplot-nox)" >&2
    exit 1
fi
PIN=()
if [ -n "${VELMORA_BENCH_CPUS:-}" ]; then
    PIN=(taskset -c "$VELMORA_BENCH_CPUS")
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

"$POINTS" "$TASK" >"$WORK/task.dat"

# One plot element per array, as the chart draws it: markers as numbered circles, else a line.
plots=()
while read -r _ _ index markers rgb width legend; do
    title=${legend//\'/\'\'}
    if [ "$markers" = 1 ]; then
        plots+=("'$WORK/task.dat' index $index using 1:2 with points pt 6 ps 1.5 lw $width lc rgb '#$rgb' title '$title'")
        plots+=("'$WORK/task.dat' index $index using 1:2:(sprintf('%d', \$0)) with labels offset 1,0.5 notitle")
    else
        plots+=("'$WORK/task.dat' index $index using 1:2 with lines lw $width lc rgb '#$rgb' title '$title'")
    fi
done < <(grep '^# array ' "$WORK/task.dat")
read -r _ _ xname yname < <(grep '^# axes ' "$WORK/task.dat")
{
    echo "set terminal png size 1920,1080"
    echo "set output '$WORK/gnuplot.png'"
    echo "set grid"
    echo "set key bottom right"
    echo "set xlabel '$xname'"
    echo "set ylabel '$yname'"
    printf 'plot '
    for ((k = 0; k < ${#plots[@]}; k++)); do
        [ "$k" -gt 0 ] && printf ', \\\n     '
        printf '%s' "${plots[$k]}"
    done
    echo
} >"$WORK/chart.gp"

run_render() { "${PIN[@]}" "$RENDER" --task "$TASK" --size 1920x1080 -o "$WORK/velmora.png" 2>/dev/null; }
run_gnuplot() { "${PIN[@]}" gnuplot "$WORK/chart.gp" 2>/dev/null; }

# Microseconds of one whole process; bash's own clock, so no extra process is timed.
elapsed() {
    local start=$EPOCHREALTIME
    "$@"
    local end=$EPOCHREALTIME
    echo $(((${end/./} - ${start/./})))
}

run_render
run_gnuplot
for f in velmora.png gnuplot.png; do
    [ -s "$WORK/$f" ] || { echo "compare_gnuplot: $f was not written" >&2; exit 1; }
done

render_times=()
gnuplot_times=()
for ((i = 0; i < ROUNDS; i++)); do
    if ((i % 2 == 0)); then
        render_times+=("$(elapsed run_render)")
        gnuplot_times+=("$(elapsed run_gnuplot)")
    else
        gnuplot_times+=("$(elapsed run_gnuplot)")
        render_times+=("$(elapsed run_render)")
    fi
done

# Median, minimum and maximum of the numbers given, scaled by $1.
summary() {
    local scale=$1
    shift
    printf '%s\n' "$@" | sort -g | awk -v s="$scale" '{ v[NR] = $1 * s }
        END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.3f %.3f %.3f", m, v[1], v[NR]
        }'
}
ratios=()
for ((i = 0; i < ROUNDS; i++)); do
    ratios+=("$(awk -v a="${render_times[$i]}" -v b="${gnuplot_times[$i]}" 'BEGIN { print a / b }')")
done
read -r rm rmin rmax <<<"$(summary 0.001 "${render_times[@]}")"
read -r gm gmin gmax <<<"$(summary 0.001 "${gnuplot_times[@]}")"
read -r qm qmin qmax <<<"$(summary 1 "${ratios[@]}")"
verdict=$(awk -v r="$qm" -v g="$GOAL" 'BEGIN { print (r <= g ? "met" : "missed") }')

echo "1920x1080 PNG of Task $TASK's chart from the same numbers, whole process, $ROUNDS alternating"
echo "rounds, CPUs ${VELMORA_BENCH_CPUS:-not pinned} (median, min-max):"
printf '  %-34s %8.1f ms  (%.1f-%.1f)  %s bytes\n' "velmora-render --task $TASK" "$rm" "$rmin" \
    "$rmax" "$(stat -c %s "$WORK/velmora.png")"
printf '  %-34s %8.1f ms  (%.1f-%.1f)  %s bytes\n' "gnuplot, png terminal" "$gm" "$gmin" "$gmax" \
    "$(stat -c %s "$WORK/gnuplot.png")"
printf '  ratio %.3f (per round %.3f-%.3f; goal at most %s: %s)\n' "$qm" "$qmin" "$qmax" "$GOAL" \
    "$verdict"
if [ -n "${VELMORA_BENCH_OUT:-}" ]; then
    {
        printf 'velmora_render_ms\t%s\t%s\t%s\n' "$rm" "$rmin" "$rmax"
        printf 'gnuplot_ms\t%s\t%s\t%s\n' "$gm" "$gmin" "$gmax"
        printf 'render_to_gnuplot\t%s\t%s\t%s\n' "$qm" "$qmin" "$qmax"
    } >"$VELMORA_BENCH_OUT/gnuplot.tsv"
fi
if [ -n "${KEEP_PICTURES:-}" ]; then
    cp "$WORK/velmora.png" "$WORK/gnuplot.png" "$KEEP_PICTURES/"
fi
