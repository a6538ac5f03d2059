#!/usr/bin/env bash
# A program whose standard output is a full device must say so and exit 1, not report success.
#   full_output_test.sh PROGRAM [ARGUMENT...]
set -euo pipefail

status=0
err=$("$@" 2>&1 >/dev/full) || status=$?
echo "status $status; stderr: $err"
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1"; exit 1; }
case $err in
*"cannot write to standard output: No space left on device"*) ;;
*) echo "FAIL: the message does not give the system's reason"; exit 1 ;;
esac
