#!/usr/bin/env bash
# The whole velmora-render process for a 1920x1080 PNG of Task 1, beside gnuplot's PNG terminal
# drawing a comparable chart (the same 18 numbered nodes as circles, two curves of 1701 points,
# grid, axis labels, a three-line legend) at the same size. Each run is a whole process, from its
# start until it has exited with the file written; the two alternate, which one goes first
# changing from round to round, so that a change in the machine's load meets both alike.
#
# Usage: bench/picture/compare_gnuplot.sh [ROUNDS]   (default 15; one warm-up round first)
# VELMORA_RENDER names the program (default build/tools/velmora-render). gnuplot (Debian
# gnuplot-nox) is needed by this benchmark only.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
RENDER=${VELMORA_RENDER:-$ROOT/build/tools/velmora-render}
ROUNDS=${1:-15}
GOAL=0.6

if [ ! -x "$RENDER" ]; then
    echo "compare_gnuplot: $RENDER not found; build first (cmake --build build)" >&2
    exit 1
fi
if ! command -v gnuplot >/dev/null; then
    echo "compare_gnuplot: gnuplot not found (apt-get install gnuplot-nox)" >&2
    exit 1
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

cat >"$WORK/chart.gp" <<GP
set terminal png size 1920,1080
set output '$WORK/gnuplot.png'
set grid
set key bottom right
set xlabel 'X'
set ylabel 'Y'
set parametric
set trange [0:17]
set samples 1701
\$nodes << EOD
0 0 0
1 1 1.2
2 2.2 2.6
3 3 3.4
4 3.7 4.2
5 3.8 4.175
6 6.4 3.9
7 8.2 3.7
8 9.5 3
9 8.6 2.4
10 8.6 0.8
11 7 0
12 6 0
13 6.5 -1.5
14 12.65 2.4
15 13 2.6
16 13 1
17 14 1
EOD
plot \$nodes using 2:3 with points pt 6 ps 1.5 lc rgb '#c80000' \
         title 'Точки, через которые проводятся сплайны', \
     \$nodes using 2:3:(sprintf('%d', \$1)) with labels offset 1,0.5 notitle, \
     t*14/17, 4.5*sin(t/2.7) with lines lc rgb '#00c800' title 'Равномерное разбиение', \
     t*14/17, 3*cos(t/3) with lines lc rgb '#0000c8' title 'Неравномерное разбиение'
GP

run_render() { "$RENDER" --task 1 --size 1920x1080 -o "$WORK/velmora.png" 2>/dev/null; }
run_gnuplot() { gnuplot "$WORK/chart.gp" 2>/dev/null; }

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

# Median, minimum and maximum in milliseconds.
summary() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 }
        END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%.1f %.1f %.1f", m / 1000, v[1] / 1000, v[NR] / 1000
        }'
}
read -r rm rmin rmax <<<"$(summary "${render_times[@]}")"
read -r gm gmin gmax <<<"$(summary "${gnuplot_times[@]}")"
ratio=$(awk -v a="$rm" -v b="$gm" 'BEGIN { printf "%.2f", a / b }')
verdict=$(awk -v r="$ratio" -v g="$GOAL" 'BEGIN { print (r <= g ? "met" : "missed") }')

echo "1920x1080 PNG of a chart, whole process, $ROUNDS alternating rounds (median, min-max):"
printf '  %-34s %7s ms  (%s-%s)  %s bytes\n' "velmora-render --task 1" "$rm" "$rmin" "$rmax" \
    "$(stat -c %s "$WORK/velmora.png")"
printf '  %-34s %7s ms  (%s-%s)  %s bytes\n' "gnuplot, png terminal" "$gm" "$gmin" "$gmax" \
    "$(stat -c %s "$WORK/gnuplot.png")"
echo "  ratio $ratio (goal at most $GOAL: $verdict)"
