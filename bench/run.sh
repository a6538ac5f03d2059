#!/usr/bin/env bash
# Runs every benchmark of the project and prints each figure beside its goal with its spread, then
# writes the same tables, with when and where they ran, into docs/benchmark-results.md (between
# its two markers; the text around them stays).
#
#   bench/run.sh [--rounds N] [--build DIR] [--no-doc] [Google Benchmark flags...]
#
# Builds the Release benchmarks first when they are missing or stale (cmake -DVELMORA_BENCH=ON, in
# DIR, default build-bench/), installing the benchmark-only packages (BENCH_PACKAGES in
# scripts/common.sh: gnuplot for the PNG comparison) when they are missing. Then, N times (default
# 3), runs each benchmark binary once, in a fresh order each round, so that a change of load on a
# shared machine touches every figure alike; each binary also interleaves its own repetitions.
# Every figure is the median over the rounds of a ratio taken within one run, with the smallest
# and largest round beside it. Flags after the options go to every Google Benchmark binary as
# they are (for example --benchmark_repetitions=3, --benchmark_filter=Render).
#
# Then the whole-process measurements, which take their own rounds: bench/startup/run.sh (the
# start-up on the user's path under Xvfb, RUNS rounds), bench/picture/compare_gnuplot.sh
# (velmora-render beside gnuplot, GNUPLOT_ROUNDS rounds) and bench/window/run_x11.sh (bench_window
# under an X server).
#
# VELMORA_BENCH_CPUS=6,7 pins everything measured to those cores with taskset: the benchmark
# binaries, the whole-process scripts, their X servers and programs. Default: the last two cores.
# --no-doc leaves docs/benchmark-results.md as it is. Needs python3 for the tables.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build-bench"
ROUNDS=3
DOC="$ROOT/docs/benchmark-results.md"
PASS=()
while [[ $# -gt 0 ]]; do
    case $1 in
        --rounds) ROUNDS=$2; shift 2 ;;
        --rounds=*) ROUNDS=${1#--rounds=}; shift ;;
        --build) BUILD=$2; shift 2 ;;
        --build=*) BUILD=${1#--build=}; shift ;;
        --no-doc) DOC=""; shift ;;
        -h|--help) sed -n '2,22p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) PASS+=("$1"); shift ;;
    esac
done
[[ $ROUNDS =~ ^[1-9][0-9]*$ ]] || { echo "run.sh: --rounds needs a positive count" >&2; exit 2; }
command -v taskset >/dev/null || { echo "run.sh: taskset is missing" >&2; exit 2; }

if [[ -z ${VELMORA_BENCH_CPUS:-} ]]; then
    last=$(($(nproc) - 1))
    VELMORA_BENCH_CPUS=$((last > 0 ? last - 1 : 0)),$last
fi
export VELMORA_BENCH_CPUS
PIN=(taskset -c "$VELMORA_BENCH_CPUS")

# shellcheck source=../scripts/common.sh
source "$ROOT/scripts/common.sh"
(ensure_packages "${BENCH_PACKAGES[@]}") ||
    echo "note: ${BENCH_PACKAGES[*]} could not be installed; what needs them is skipped" >&2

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
export VELMORA_BENCH_OUT="$OUT"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
use_private_runtime_dir
started=$(date -u '+%Y-%m-%d %H:%M UTC')
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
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
echo "== Whole-process measurements"
run_script() {
    local script=$1 log=$2
    shift 2
    if [[ -x $ROOT/$script ]]; then
        echo "-- $script"
        "$ROOT/$script" "$@" 2>&1 | tee "$OUT/$log" || echo "   $script failed" >&2
    else
        echo "note: $script is not in this tree; skipped"
    fi
}
run_script bench/startup/run.sh startup.txt "$BUILD"
VELMORA_RENDER="$BUILD/tools/velmora-render" TASK_POINTS="$BUILD/bench/picture/task_points" \
    run_script bench/picture/compare_gnuplot.sh gnuplot.txt "${GNUPLOT_ROUNDS:-21}"
run_script bench/window/run_x11.sh window_x11.txt "$BUILD" "${PASS[@]}"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

tables="$OUT/tables.md"
python3 "$ROOT/bench/bench_tables.py" "$OUT" >"$tables"
echo
cat "$tables"

# The generated part of the results file lies between two markers; what is around them is kept.
BEGIN_MARK='<!-- Written by bench/run.sh from here on; edits below are overwritten. -->'
END_MARK='<!-- End of what bench/run.sh writes. -->'
if [[ -n $DOC ]]; then
    model=$(awk -F': *' '/^model name/ { print $2; exit }' /proc/cpuinfo)
    l3=$(lscpu 2>/dev/null | awk -F': *' '/^L3 cache/ { print $2; exit }')
    mem=$(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)
    generated="$OUT/results.md"
    {
        echo "$BEGIN_MARK"
        echo
        echo "## The latest run"
        echo
        echo "- When: $started, $ROUNDS rounds of every benchmark binary"
        echo "- Where: $(hostname), $model, $(nproc) cores (L3 ${l3:-unknown}), $mem, Linux" \
            "$(uname -r); a machine shared with other work: load average $load_before at the" \
            "start, $load_after at the end"
        echo "- Pinned to cores $VELMORA_BENCH_CPUS (\`VELMORA_BENCH_CPUS\`); Release build" \
            "(\`-O3\`, \`-ffp-contract=off\`, no CPU-specific flags) of commit" \
            "$(git -C "$ROOT" rev-parse --short HEAD 2>/dev/null || echo unknown)" \
            "$(git -C "$ROOT" diff --quiet 2>/dev/null || echo '(with local changes)')"
        echo "- Flags given to the binaries: ${PASS[*]:-none}"
        echo
        sed 's/^## /### /' "$tables"
        echo "### The whole-process measurements as they printed them"
        echo
        for log in startup.txt gnuplot.txt window_x11.txt; do
            [[ -s $OUT/$log ]] || continue
            echo '```text'
            cat "$OUT/$log"
            echo '```'
            echo
        done
        echo "$END_MARK"
    } >"$generated"
    mkdir -p "$(dirname "$DOC")"
    if [[ -f $DOC ]] && grep -qF "$BEGIN_MARK" "$DOC"; then
        # Everything before the first marker, the new part, everything after the second.
        awk -v begin="$BEGIN_MARK" -v end="$END_MARK" -v part="$generated" '
            $0 == begin { while ((getline line < part) > 0) print line; skip = 1; next }
            $0 == end { skip = 0; next }
            !skip { print }' "$DOC" >"$OUT/doc.md"
    else
        { echo "# Benchmark results"; echo; cat "$generated"; } >"$OUT/doc.md"
    fi
    cp "$OUT/doc.md" "$DOC"
    echo "Written: $DOC"
fi
