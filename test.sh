#!/usr/bin/env bash
# Installs what is missing, builds once, and runs every test: unit and widget tests offscreen, the
# real program under Xvfb, the installation and the Debian package, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target for a bounded time. The
# builds of the sanitizer and fuzz stages go on beside the test run before them (docs/testing.md).
#   ./test.sh            everything
#   ./test.sh --quick    the normal build and its tests only
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

quick=0
[ "${1:-}" = "--quick" ] && quick=1

if [ "$quick" -eq 1 ]; then
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
else
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
fi
export QT_QPA_PLATFORM=offscreen
use_private_runtime_dir

stage "build with the tests and benchmarks"
start=$SECONDS
# Every option the suite relies on, also where run.sh or an earlier configuration left others in
# the cache.
configure_and_build "$BUILD_DIR" -DVELMORA_WERROR=ON -DVELMORA_TESTS=ON -DVELMORA_BENCH=ON \
    -DVELMORA_SANITIZE=OFF -DVELMORA_FUZZ=OFF
echo "built in $((SECONDS - start)) s"

# The suite waits for its X servers and programs much of the time: the sanitizer build goes on
# beside it on the cores the tests leave idle (start_in_background: only when a core has nothing
# else to do).
if [ "$quick" -eq 0 ]; then
    start_in_background "$BUILD_DIR/sanitizer-build.log" \
        "$VELMORA_ROOT/scripts/sanitize-and-fuzz.sh" --build sanitizer
fi
stage "test suite"
start=$SECONDS
if ! (cd "$BUILD_DIR" && ctest --output-on-failure --no-tests=error -j "${VELMORA_JOBS:-$(nproc)}"); then
    stop_background
    exit 1
fi
echo "ran in $((SECONDS - start)) s"

[ "$quick" -eq 1 ] && exit 0

finish_background "sanitizer build, beside the test suite (its log)" "$BUILD_DIR/sanitizer-build.log"
"$VELMORA_ROOT/scripts/sanitize-and-fuzz.sh"
