#!/usr/bin/env bash
# Installs what building and running need, builds, and starts Velmora. Without a display, renders
# the five task charts to PNG files instead and says where they are.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
# A fresh tree builds the program alone, with the test build's flags (warnings are errors there), so
# that a later ./test.sh compiles only the tests and benchmarks; a tree test.sh has configured keeps
# its options, so that running the program does not drop the tests from it.
options=()
[ -f "$BUILD_DIR/CMakeCache.txt" ] || options=(-DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF -DVELMORA_WERROR=ON)
configure_and_build "$BUILD_DIR" "${options[@]}"

if [ -x "$BUILD_DIR/app/velmora" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec "$BUILD_DIR/app/velmora" "$@"
fi
if [ -x "$BUILD_DIR/tools/velmora-render" ]; then
    # Only for the renderer started here, which would warn about a missing one at every start.
    use_private_runtime_dir
    out="$BUILD_DIR/charts"
    mkdir -p "$out"
    for task in 0 1 2 3 4; do
        QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tools/velmora-render" --task "$task" \
            --size 1280x800 -o "$out/task$task.png"
    done
    echo "No display: the five charts are in $out/task0.png ... task4.png"
    exit 0
fi
exec "$BUILD_DIR/tasks/velmora-tasks"
