#!/usr/bin/env bash
# The .ts files hold every translatable text of the code and nothing else: lupdate, run over the
# same sources with the same options as `cmake --build build --target update_translations`,
# changes none of them.
#   ts_current_test.sh LUPDATE SOURCES_LIST TS_FILE... -- LUPDATE_OPTION...
set -euo pipefail
lupdate=$1
sources=$2
shift 2
ts_files=()
while [ "$1" != "--" ]; do
    ts_files+=("$1")
    shift
done
shift

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
for ts in "${ts_files[@]}"; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" "@$sources" -ts "$copy" "$@" >"$scratch/lupdate.log" 2>&1 ||
        { cat "$scratch/lupdate.log"; exit 1; }
    if diff -u "$ts" "$copy" >"$scratch/diff"; then
        echo "ok:   $ts holds every text of the code"
    else
        echo "FAIL: $ts is not up to date with the code; run"
        echo "      cmake --build build --target update_translations"
        echo "      and translate what it marks unfinished. lupdate would change:"
        cat "$scratch/diff"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
