#!/usr/bin/env bash
# Installs the two components of the spline library alone (what libvelmora-spline1 and
# libvelmora-spline-dev hold) into a scratch prefix and builds the consumer of examples/ against
# the installed files only, each way a program would: with CMake (find_package(VelmoraSpline),
# shared and static) and with pkg-config. Each program runs and prints the spline's values. Also:
# every installed header compiles on its own, and the shared library needs no Qt and holds no
# code of the program's platform layer. A sanitizer build passes its flags as FLAGS: the consumer
# is built with them too, and the library may need the sanitizers' runtimes.
#   spline_consumer_test.sh BUILD_DIR SOURCE_DIR LIBDIR CXX [FLAGS]
set -euo pipefail
build=$1
source=$2
libdir=$3
cxx=$4
read -r -a flags <<<"${5:-}"
runtimes='libstdc\+\+\.so\.6|libm\.so\.6|libgcc_s\.so\.1|libc\.so\.6'
[ ${#flags[@]} -gt 0 ] && runtimes+='|libasan\.so\.[0-9]+|libubsan\.so\.[0-9]+'

for tool in pkg-config readelf nm; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (see TEST_PACKAGES in scripts/common.sh)"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
for component in spline_runtime spline_dev; do
    cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done

failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok:   $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
expected='S(0.5) = 0.75, S(2.5) = 0.25'
prints_values() { [ "$("$@")" = "$expected" ]; }
# compiles_alone HEADER: the installed header, included first and alone, compiles without a warning.
compiles_alone() {
    echo "#include <velmora/$1>" |
        "$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror "${flags[@]}" -fsyntax-only -I"$prefix/include" -x c++ -
}
needs_only_the_runtime() {
    local needed
    needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
    echo "  NEEDED: $needed"
    [ -z "$(tr ' ' '\n' <<<"$needed" | grep -vE "^($runtimes)?\$")" ]
}

lib="$prefix/$libdir/libvelmora-spline.so.1"
check "the shared library is installed under its soname" test -f "$lib"
check "  its soname is libvelmora-spline.so.1" grep -q 'SONAME.*\[libvelmora-spline\.so\.1\]' <(readelf -d "$lib")
check "  it needs nothing but the C and C++ runtime" needs_only_the_runtime "$lib"
check "  it holds no code of the platform layer" test -z "$(nm -DC --defined-only "$lib" | grep -E 'AfxMessageBox|MessageBoxSink')"
check "the static library is installed" test -f "$prefix/$libdir/libvelmora-spline.a"
for header in "$prefix"/include/velmora/*.h; do
    check "include/velmora/$(basename "$header") compiles on its own" compiles_alone "$(basename "$header")"
done

cmake -S "$source/examples" -B "$scratch/cmake" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="${flags[*]}" -DCMAKE_PREFIX_PATH="$prefix" >"$scratch/cmake.log" 2>&1 &&
    cmake --build "$scratch/cmake" >>"$scratch/cmake.log" 2>&1 || cat "$scratch/cmake.log"
check "CMake: find_package(VelmoraSpline) and Velmora::spline build the consumer" test -x "$scratch/cmake/spline_consumer"
check "  it runs on the installed shared library" prints_values "$scratch/cmake/spline_consumer"
check "  linked with libvelmora-spline.so.1" grep -q 'libvelmora-spline\.so\.1' <(readelf -d "$scratch/cmake/spline_consumer")

cmake -S "$source/examples" -B "$scratch/static" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="${flags[*]}" -DCMAKE_PREFIX_PATH="$prefix" -DVELMORA_SPLINE_STATIC=ON \
    >"$scratch/static.log" 2>&1 &&
    cmake --build "$scratch/static" >>"$scratch/static.log" 2>&1 || cat "$scratch/static.log"
check "CMake: Velmora::spline_static builds the consumer" test -x "$scratch/static/spline_consumer"
check "  it runs" prints_values "$scratch/static/spline_consumer"
check "  without the shared library" test -z "$(readelf -d "$scratch/static/spline_consumer" | grep velmora)"

export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
check "pkg-config knows velmora-spline" pkg-config --exists velmora-spline
# shellcheck disable=SC2046 # the flags are words
"$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror "${flags[@]}" -o "$scratch/pkg-config-consumer" \
    "$source/examples/spline_consumer.cpp" $(pkg-config --cflags --libs velmora-spline) || true
check "pkg-config --cflags --libs builds the consumer" test -x "$scratch/pkg-config-consumer"
check "  it runs on the installed shared library" \
    prints_values env LD_LIBRARY_PATH="$(pkg-config --variable=libdir velmora-spline)" "$scratch/pkg-config-consumer"
[ "$failures" -eq 0 ]
