#!/usr/bin/env bash
# The reliability stage of test.sh:
#   1. the whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
#      (g++), in build-asan/;
#   2. each libFuzzer target (clang), built alone in build-fuzz/, run for a bounded time from a
#      copy of its committed seed corpus, so the repository is not modified.
# Any sanitizer report, test failure or fuzzer crash fails the run.
#
# Environment:
#   VELMORA_FUZZ_SECONDS   time per fuzz target (default 30)
#   VELMORA_JOBS           parallel build and test jobs (default: the number of cores)
#   VELMORA_ASAN_EXCLUDE   ctest regex of tests to leave out under the sanitizers (default: none;
#                          the end-to-end test of the real program under Xvfb takes about 20 s)
set -euo pipefail
source "$(dirname "$0")/common.sh"

FUZZ_SECONDS=${VELMORA_FUZZ_SECONDS:-30}
JOBS=${VELMORA_JOBS:-$(nproc)}
ASAN_EXCLUDE=${VELMORA_ASAN_EXCLUDE:-}
ASAN_DIR="$VELMORA_ROOT/build-asan"
FUZZ_DIR="$VELMORA_ROOT/build-fuzz"
CORPUS_DIR="$VELMORA_ROOT/tests/fuzz/corpus"

export QT_QPA_PLATFORM=offscreen
# Leaks are detected too; the one suppression is a buffer libdbus keeps under a real X server.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$VELMORA_ROOT/tests/reliability/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

stage() { printf '\n== %s (%s)\n' "$1" "$(date -u +%H:%M:%S)"; }

stage "sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
start=$SECONDS
CC=gcc CXX=g++ cmake -S "$VELMORA_ROOT" -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON -DVELMORA_BENCH=OFF -DVELMORA_TESTS=ON \
    -DVELMORA_FUZZ=OFF >/dev/null
cmake --build "$ASAN_DIR" --parallel "$JOBS"
echo "built in $((SECONDS - start)) s"

stage "test suite under the sanitizers${ASAN_EXCLUDE:+ (excluding: $ASAN_EXCLUDE)}"
start=$SECONDS
exclude=()
[ -n "$ASAN_EXCLUDE" ] && exclude=(-E "$ASAN_EXCLUDE")
(cd "$ASAN_DIR" && ctest --output-on-failure -j "$JOBS" "${exclude[@]}")
echo "ran in $((SECONDS - start)) s"

stage "fuzz targets (clang, libFuzzer)"
start=$SECONDS
mapfile -t targets < <(find "$CORPUS_DIR" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz corpus under $CORPUS_DIR" >&2; exit 1; }
CC=clang-14 CXX=clang++-14 cmake -S "$VELMORA_ROOT" -B "$FUZZ_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF \
    -DVELMORA_SANITIZE=OFF >/dev/null
cmake --build "$FUZZ_DIR" --parallel "$JOBS" --target "${targets[@]}"
echo "built in $((SECONDS - start)) s"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for target in "${targets[@]}"; do
    stage "$target for ${FUZZ_SECONDS} s"
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    cp -r "$CORPUS_DIR/$target/." "$work/$target/corpus/"
    # -timeout: one input that runs for 10 s is a hang, which counts as a crash.
    if ! "$FUZZ_DIR/tests/fuzz/$target" -max_total_time="$FUZZ_SECONDS" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" \
        "$work/$target/corpus" >"$work/$target/log" 2>&1; then
        tail -n 60 "$work/$target/log"
        for artifact in "$work/$target/artifacts"/*; do
            [ -e "$artifact" ] || continue
            echo "reproducer: $(basename "$artifact") (base64):"
            base64 -w 100 "$artifact" | head -n 40
        done
        failed+=("$target")
    else
        grep -E '^stat::number_of_executed_units|^Done' "$work/$target/log" || true
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets that crashed: ${failed[*]}" >&2
    exit 1
fi
echo "all fuzz targets ran ${FUZZ_SECONDS} s without a crash"
