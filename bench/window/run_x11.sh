#!/usr/bin/env bash
# bench_window under an X server of its own (Xvfb, 1920x1080x24), so that its table also has the
# pan step up to the X server (the flush, then a round trip). Flags after the build folder go to
# the benchmark (--benchmark_repetitions=7 ...).
#   bench/window/run_x11.sh [BUILD_DIR] [BENCHMARK_FLAGS...]
# Environment: VELMORA_BENCH_CPUS (taskset CPU list for the server and the benchmark; default the
# last two CPUs), SCREEN (default 1920x1080x24).
set -euo pipefail

build=${1:-build}
shift || true
screen=${SCREEN:-1920x1080x24}
cpus=${VELMORA_BENCH_CPUS:-}
if [ -z "$cpus" ]; then
    last=$(($(nproc) - 1))
    cpus=$((last > 0 ? last - 1 : 0)),$last
fi
bench=$build/bench/window/bench_window
if ! command -v Xvfb >/dev/null || ! command -v taskset >/dev/null; then
    echo "SKIP: Xvfb or taskset is not installed"
    exit 77
fi
if [ ! -x "$bench" ]; then
    echo "missing $bench: build with -DVELMORA_BENCH=ON first" >&2
    exit 1
fi

source "$(dirname "${BASH_SOURCE[0]}")/../x_server.sh"
start_x_server "$screen" "$cpus"
QT_QPA_PLATFORM=xcb taskset -c "$cpus" "$bench" "$@"
