#!/usr/bin/env bash
# The program where no display can be used: it must say so in one line on stderr (naming
# velmora-render, which needs none) and exit with status 1, never abort (134) or dump core.
# With a usable platform (offscreen, an X server of 16 bits) it must start instead: still running
# after a while, on the X server without a word on stderr. The depth cases run their own X server (Xvfb), of 8 bits
# (a palette display, refused) or of 16.
#   no_display_test.sh PATH/TO/velmora CASE
#   CASE: unset | unreachable | platform-argument | platform-variable | usable | depth-8 | depth-16
set -euo pipefail

velmora=$1
case_name=$2
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"; rm -rf "$work"' EXIT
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
depth-*)
    command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 640x480x"${case_name#depth-}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$work/display")"
    ;;
*) echo "unknown case $case_name" >&2; exit 2 ;;
esac
usable=0
case $case_name in usable | depth-16) usable=1 ;; esac

status=0
limit=20
[ "$usable" -eq 1 ] && limit=5
timeout "$limit" "${command[@]}" >"$work/out" 2>"$work/err" || status=$?
echo "status $status; stderr:"
cat "$work/err"

if [ "$usable" -eq 1 ]; then
    # The usage note waits for the user: the program is still running when timeout ends it.
    [ "$status" -eq 124 ] || { echo "FAIL: expected the program to keep running"; exit 1; }
    ! grep -q 'no usable display' "$work/err" || { echo "FAIL: refused a usable platform"; exit 1; }
    # An X screen of 16 bits draws without a word.
    [ "$case_name" = usable ] || [ ! -s "$work/err" ] || { echo "FAIL: warnings on stderr"; exit 1; }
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
if [ "$case_name" = depth-8 ]; then
    grep -q 'has a colour depth of 8 bits, 15 or more are needed' "$work/err" ||
        fail "the message does not name the depth"
fi
compgen -G "$work/core*" >/dev/null && fail "a core file was written"
[ "$failures" -eq 0 ]
