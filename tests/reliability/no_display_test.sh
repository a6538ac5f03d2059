#!/usr/bin/env bash
# The program where no display can be used: it must say so in one line on stderr (naming
# velmora-render, which needs none) and exit with status 1, never abort (134) or dump core.
# With a usable platform (offscreen) it must start instead: still running after a while.
#   no_display_test.sh PATH/TO/velmora CASE
#   CASE: unset | unreachable | platform-argument | platform-variable | usable
set -euo pipefail

velmora=$1
case_name=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # a core file, if any, would land here
ulimit -c unlimited 2>/dev/null || true

unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
command=("$velmora")
case $case_name in
unset) unset DISPLAY ;;
# A display number no server listens on: the socket does not exist.
unreachable) export DISPLAY=:59997 ;;
platform-argument) command+=(-platform nonexistent) ;;
platform-variable) export QT_QPA_PLATFORM=nonexistent ;;
usable) export QT_QPA_PLATFORM=offscreen ;;
*) echo "unknown case $case_name" >&2; exit 2 ;;
esac

status=0
limit=20
[ "$case_name" = usable ] && limit=5
timeout "$limit" "${command[@]}" >"$work/out" 2>"$work/err" || status=$?
echo "status $status; stderr:"
cat "$work/err"

if [ "$case_name" = usable ]; then
    # The usage note waits for the user: the program is still running when timeout ends it.
    [ "$status" -eq 124 ] || { echo "FAIL: expected the program to keep running"; exit 1; }
    ! grep -q 'no usable display' "$work/err" || { echo "FAIL: refused a usable platform"; exit 1; }
    exit 0
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
lines=$(grep -c '' "$work/err" || true)
[ "$lines" -eq 1 ] || fail "$lines lines on stderr, expected 1"
grep -q '^velmora: no usable display (.*); velmora-render draws the charts without one$' \
    "$work/err" || fail "the message does not say that there is no usable display"
[ ! -s "$work/out" ] || fail "output on stdout"
compgen -G "$work/core*" >/dev/null && fail "a core file was written"
[ "$failures" -eq 0 ]
