#!/usr/bin/env bash
# Runs every benchmark of the project, interleaved, and prints the tables the README quotes, each
# figure beside its goal.
#
#   bench/run.sh [--rounds N] [--build DIR] [Google Benchmark flags...]
#
# Builds the Release benchmarks first when they are missing or stale (cmake -DVELMORA_BENCH=ON, in
# DIR, default build-bench/). Then, N times (default 5), runs each benchmark binary once, in a
# fresh order each round, so that a change of load on a shared machine touches every figure
# alike; each binary also interleaves its own repetitions. Every figure is the median over the
# rounds of a ratio taken within one run, with the smallest and largest round beside it. Flags
# after the options go to every Google Benchmark binary as they are (for example
# --benchmark_repetitions=3, --benchmark_filter=Render, --benchmark_min_time=0.2).
#
# VELMORA_BENCH_CPUS=7 (or 6,7) pins every benchmark binary to those cores with taskset. The
# whole-process scripts (bench/startup/run.sh, bench/picture/compare_gnuplot.sh) run once, after
# the rounds, unpinned (they start an X server and whole programs), and print their own tables;
# so does bench/window/run_x11.sh, bench_window under an X server of its own.
# Needs python3 for the tables.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build-bench"
ROUNDS=5
PASS=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --rounds) ROUNDS=$2; shift 2 ;;
        --rounds=*) ROUNDS=${1#--rounds=}; shift ;;
        --build) BUILD=$2; shift 2 ;;
        --build=*) BUILD=${1#--build=}; shift ;;
        -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) PASS+=("$1"); shift ;;
    esac
done
[[ $ROUNDS =~ ^[1-9][0-9]*$ ]] || { echo "run.sh: --rounds needs a positive count" >&2; exit 2; }

PIN=()
if [[ -n ${VELMORA_BENCH_CPUS:-} ]]; then
    command -v taskset >/dev/null || { echo "run.sh: taskset is missing" >&2; exit 2; }
    PIN=(taskset -c "$VELMORA_BENCH_CPUS")
fi

echo "== Building the Release benchmarks in $BUILD"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BENCH=ON \
    -DVELMORA_TESTS=OFF >/dev/null
cmake --build "$BUILD" --parallel "${VELMORA_BENCH_JOBS:-4}" >/dev/null

# The benchmark binaries; a missing one is skipped with a note.
declare -A BINARIES=(
    [bench_spline]=bench/spline/bench_spline
    [bench_spline_routines]=bench/spline/bench_spline_routines
    [bench_render]=bench/render/bench_render
    [bench_window]=bench/window/bench_window
    [startup_bench]=bench/app/startup_bench
    [bench_png]=bench/picture/bench_png
    [bench_open_nodes]=bench/userspline/bench_open_nodes
    [bench_tasks_filter]=bench/userspline/bench_tasks_filter
    [bench_live_edit]=bench/editing/bench_live_edit
)
if [[ -d $BUILD/bench/explore ]]; then
    while IFS= read -r exe; do
        BINARIES[explore_$(basename "$exe")]=${exe#"$BUILD"/}
    done < <(find "$BUILD/bench/explore" -maxdepth 2 -type f -perm -u+x -name 'bench*' | sort)
else
    echo "note: no bench/explore benchmarks in this tree; skipped"
fi
NAMES=()
for name in $(printf '%s\n' "${!BINARIES[@]}" | sort); do
    if [[ -x $BUILD/${BINARIES[$name]} ]]; then
        NAMES+=("$name")
    else
        echo "note: $BUILD/${BINARIES[$name]} was not built; skipped"
    fi
done

# The plotting utilities' spline filter is bench_tasks_filter's peer and nothing else's.
if ! command -v spline >/dev/null; then
    (source "$ROOT/scripts/common.sh" && ensure_packages plotutils) ||
        echo "note: plotutils could not be installed; bench_tasks_filter is skipped" >&2
fi

OUT="$BUILD/bench-results"
rm -rf "$OUT"
mkdir -p "$OUT"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for ((round = 1; round <= ROUNDS; ++round)); do
    echo "== Round $round of $ROUNDS"
    for name in $(printf '%s\n' "${NAMES[@]}" | shuf); do
        echo "   $name"
        if ! "${PIN[@]}" "$BUILD/${BINARIES[$name]}" "${PASS[@]}" \
            --benchmark_out="$OUT/$name.$round.json" --benchmark_out_format=json \
            >"$OUT/$name.$round.log" 2>&1; then
            echo "   $name failed; its output: $OUT/$name.$round.log" >&2
        fi
    done
done

echo
echo "== Whole-process scripts"
run_script() {
    local script=$1
    shift
    if [[ -x $ROOT/$script ]]; then
        echo "-- $script"
        "$ROOT/$script" "$@" || echo "   $script failed" >&2
    else
        echo "note: $script is not in this tree; skipped"
    fi
}
run_script bench/startup/run.sh "$BUILD"
# gnuplot is the PNG comparison's peer and nothing else's: installed here when it is missing.
if ! command -v gnuplot >/dev/null; then
    (source "$ROOT/scripts/common.sh" && ensure_packages gnuplot-nox) ||
        echo "note: gnuplot-nox could not be installed; the comparison is skipped" >&2
fi
VELMORA_RENDER="$BUILD/tools/velmora-render" run_script bench/picture/compare_gnuplot.sh
run_script bench/window/run_x11.sh "$BUILD" "${PASS[@]}"

echo
python3 "$ROOT/bench/bench_tables.py" "$OUT"
