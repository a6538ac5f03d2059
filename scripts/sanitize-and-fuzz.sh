#!/usr/bin/env bash
# The reliability stage of test.sh:
#   1. the whole test suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer
#      (g++), in build-asan/;
#   2. each libFuzzer target (clang), built alone in build-fuzz/, run for a bounded time from a
#      copy of its committed seed corpus, so the repository is not modified.
# Any sanitizer report, test failure or fuzzer crash fails the run. The fuzz build goes on beside
# the suite under the sanitizers, on the cores it leaves idle. `--build sanitizer` or `--build fuzz`
# only configures and builds that tree (test.sh runs the first beside the normal suite; a later
# full run then finds it built).
#
# Environment:
#   VELMORA_FUZZ_SECONDS   time per fuzz target (default 30, less when that would make the fuzz
#                          runs take longer than VELMORA_FUZZ_TOTAL_SECONDS)
#   VELMORA_FUZZ_TOTAL_SECONDS  what the fuzz runs may take together when VELMORA_FUZZ_SECONDS
#                          is not given (default 120): the targets run JOBS at a time, so each
#                          gets this divided by the number of rounds, 30 s at most, 10 s at least
#   VELMORA_JOBS           parallel build and test jobs (default: the number of cores)
#   VELMORA_ASAN_EXCLUDE   ctest regex of tests left out under the sanitizers (default: none;
#                          the end-to-end and random-input tests run the sanitizer build of the
#                          real program under Xvfb as well)
#   VELMORA_ASAN_RANDOM_SECONDS  how long the random-input test goes on under the sanitizers
#                          (default 60)
set -euo pipefail
source "$(dirname "$0")/common.sh"

FUZZ_TOTAL_SECONDS=${VELMORA_FUZZ_TOTAL_SECONDS:-120}
JOBS=${VELMORA_JOBS:-$(nproc)}
ASAN_EXCLUDE=${VELMORA_ASAN_EXCLUDE-}
ASAN_DIR="$VELMORA_ROOT/build-asan"
FUZZ_DIR="$VELMORA_ROOT/build-fuzz"
CORPUS_DIR="$VELMORA_ROOT/tests/fuzz/corpus"

# A path as the value of a sanitizer option: the options are separated by spaces, commas, colons
# or new lines, so the value is quoted, with a quote character the path does not hold.
sanitizer_path() {
    case $1 in
    *\"*\'* | *\'*\"*)
        echo "a sanitizer option cannot hold a path with both kinds of quotes: $1" >&2
        exit 1 ;;
    *\"*) printf "'%s'" "$1" ;;
    *) printf '"%s"' "$1" ;;
    esac
}

export QT_QPA_PLATFORM=offscreen
# Leaks are detected too. The suppressions concern the programs under a real X server only: a
# string function of libxkbcommon-x11 that the strict string checks misread (asan.supp), and a
# buffer libdbus keeps (lsan.supp).
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
ASAN_OPTIONS+=":suppressions=$(sanitizer_path "$VELMORA_ROOT/tests/reliability/asan.supp")"
LSAN_OPTIONS="suppressions=$(sanitizer_path "$VELMORA_ROOT/tests/reliability/lsan.supp")"
export LSAN_OPTIONS+=":print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export VELMORA_RANDOM_SECONDS=${VELMORA_ASAN_RANDOM_SECONDS:-60}

# -O1 with line tables only: the sanitizers' recommended level, and the quickest build that still
# gives readable stack traces. Warnings are the normal build's business (it uses -Werror); the
# instrumentation makes g++ warn about code it has rewritten itself.
build_sanitizer() {
    stage "sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
    local start=$SECONDS
    CC=gcc CXX=g++ cmake -S "$VELMORA_ROOT" -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=OFF \
        -DVELMORA_BENCH=OFF -DVELMORA_TESTS=ON -DVELMORA_FUZZ=OFF >/dev/null
    cmake --build "$ASAN_DIR" --parallel "$JOBS"
    echo "built in $((SECONDS - start)) s"
}

mapfile -t targets < <(find "$CORPUS_DIR" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz corpus under $CORPUS_DIR" >&2; exit 1; }

build_fuzz() {
    stage "fuzz build (clang, libFuzzer)"
    local start=$SECONDS
    CC=clang-14 CXX=clang++-14 cmake -S "$VELMORA_ROOT" -B "$FUZZ_DIR" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF \
        -DVELMORA_SANITIZE=OFF >/dev/null
    cmake --build "$FUZZ_DIR" --parallel "$JOBS" --target "${targets[@]}"
    echo "built in $((SECONDS - start)) s"
}

if [ "${1:-}" = "--build" ]; then
    case ${2:-} in
    sanitizer) build_sanitizer ;;
    fuzz) build_fuzz ;;
    *) echo "usage: $0 [--build sanitizer|fuzz]" >&2; exit 2 ;;
    esac
    exit 0
fi

build_sanitizer

# The suite under the sanitizers leaves cores idle too: the fuzz build goes on beside it.
fuzz_log="$ASAN_DIR/fuzz-build.log"
start_in_background "$fuzz_log" "$VELMORA_ROOT/scripts/sanitize-and-fuzz.sh" --build fuzz
stage "test suite under the sanitizers${ASAN_EXCLUDE:+ (excluding: $ASAN_EXCLUDE)}"
start=$SECONDS
exclude=()
[ -n "$ASAN_EXCLUDE" ] && exclude=(-E "$ASAN_EXCLUDE")
if ! (cd "$ASAN_DIR" && ctest --output-on-failure --no-tests=error -j "$JOBS" "${exclude[@]}"); then
    stop_background
    exit 1
fi
echo "ran in $((SECONDS - start)) s"
finish_background "fuzz build, beside the suite under the sanitizers (its log)" "$fuzz_log"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One fuzzer per core, each on a copy of its corpus; the log and any reproducer stay in $work.
run_fuzzer() {
    local target=$1 dir="$work/$1"
    mkdir -p "$dir/corpus" "$dir/artifacts"
    cp -r "$CORPUS_DIR/$target/." "$dir/corpus/"
    # -timeout: one input that runs for 10 s is a hang, which counts as a crash.
    "$FUZZ_DIR/tests/fuzz/$target" -max_total_time="$FUZZ_SECONDS" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/artifacts/" \
        "$dir/corpus" >"$dir/log" 2>&1
}

rounds=$(((${#targets[@]} + JOBS - 1) / JOBS))
if [ -n "${VELMORA_FUZZ_SECONDS:-}" ]; then
    FUZZ_SECONDS=$VELMORA_FUZZ_SECONDS
else
    FUZZ_SECONDS=$((FUZZ_TOTAL_SECONDS / rounds))
    [ "$FUZZ_SECONDS" -gt 30 ] && FUZZ_SECONDS=30
    [ "$FUZZ_SECONDS" -lt 10 ] && FUZZ_SECONDS=10
fi
stage "each of the ${#targets[@]} fuzz targets for ${FUZZ_SECONDS} s, $JOBS at a time ($rounds rounds)"
pids=()
names=()
failed=()
wait_all() {
    local i
    for i in "${!pids[@]}"; do
        if wait "${pids[$i]}"; then
            echo "${names[$i]}: $(grep -E '^stat::number_of_executed_units' "$work/${names[$i]}/log" |
                awk '{print $2}') executions, no crash"
        else
            echo "${names[$i]}: CRASH" >&2
            tail -n 60 "$work/${names[$i]}/log" >&2
            for artifact in "$work/${names[$i]}/artifacts"/*; do
                [ -e "$artifact" ] || continue
                echo "reproducer $(basename "$artifact") (base64):" >&2
                base64 -w 100 "$artifact" | head -n 40 >&2
            done
            failed+=("${names[$i]}")
        fi
    done
    pids=()
    names=()
}
for target in "${targets[@]}"; do
    run_fuzzer "$target" &
    pids+=($!)
    names+=("$target")
    [ ${#pids[@]} -ge "$JOBS" ] && wait_all
done
wait_all

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets that crashed: ${failed[*]}" >&2
    exit 1
fi
echo "all fuzz targets ran ${FUZZ_SECONDS} s without a crash"
