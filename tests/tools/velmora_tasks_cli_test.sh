#!/usr/bin/env bash
# velmora-tasks run as a program: the task summary, the spline of a node file from a file and
# from standard input, its values at points, and bad arguments and bad files refused with a
# message and their exit status (2 for arguments, 1 for data and output).
#   velmora_tasks_cli_test.sh PATH/TO/velmora-tasks
set -uo pipefail
tasks=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION CONDITION...
    local what=$1
    shift
    if "$@"; then echo "ok:   $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
run() {  # run ARGS... < input: sets out, err, status
    status=0
    "$tasks" "$@" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

run
check "no options: the five task summaries" test "$(grep -c '^Task [0-4]:' <<<"$out")" = 5
run --help
check "--help describes --nodes and --eval" grep -q -- '--eval A:B:N' <<<"$out"
run --version
check "--version names the program" grep -q '^velmora-tasks [0-9]' <<<"$out"

printf 'x,y\n# start: first derivative -6\n# end: first derivative 34\n0,5\n1,1\n2,-1\n3,5\n4,25\n' >"$work/task0.csv"
run --nodes "$work/task0.csv"
check "coefficients: a header and four intervals" test "$(wc -l <<<"$out")" = 5
check "coefficients of Task 0's spline (B0 = -6)" grep -q '^0 5 -6 ' <<<"$out"
run --nodes - --eval 0:4:41 <"$work/task0.csv"
check "eval from standard input: 41 points and a header" test "$(wc -l <<<"$out")" = 42
check "eval: the nodes' values at the nodes" grep -qx '2 -1' <<<"$out"
check "eval: the last point is 4 and the last node's value" test "$(tail -n1 <<<"$out")" = "4 25"
check "eval: two columns on every line" test "$(grep -v '^#' <<<"$out" | awk 'NF != 2' | wc -l)" = 0

printf '0,0\n1,0\n1,1\n0,1\n' >"$work/curve.csv"
printf '# kind: curve\n# parameters: uniform, chord, centripetal\n' | cat - "$work/curve.csv" >"$work/c.csv"
run --nodes "$work/c.csv" --eval 0:1:11
check "curve: three blocks of t x y" test "$(grep -c '^# parameter: ' <<<"$out")" = 3
check "curve: three columns on every point line" test "$(grep -v '^#' <<<"$out" | awk 'NF && NF != 3' | wc -l)" = 0

run --nodes
check "--nodes without a file exits 2" test "$status" = 2
check "... with a usage line" grep -q "Try 'velmora-tasks --help'" <<<"$err"
run --nodes - --eval 0:1 </dev/null
check "a bad range exits 2" test "$status" = 2
run --frobnicate
check "an unknown option exits 2" test "$status" = 2

printf 'x,y\n1,2\n3,abc\n' >"$work/bad.csv"
run --nodes "$work/bad.csv"
check "a bad file exits 1" test "$status" = 1
check "... naming file, line and column" grep -qF "$work/bad.csv:3:3: Not a number: 'abc'." <<<"$err"
check "... and prints no numbers" test -z "$out"
run --nodes "$work/missing.csv"
check "a missing file exits 1 with the system's reason" grep -q 'No such file or directory' <<<"$err"
run --nodes - < <(printf 'x,y\n1,2\n')
check "one node: the library's own message" grep -q 'Заданное число узлов сетки меньше 2' <<<"$err"
check "... and exit 1" test "$status" = 1

status=0
"$tasks" --nodes "$work/task0.csv" --eval 0:4:100000 >/dev/full 2>"$work/err" || status=$?
check "a full output exits 1" test "$status" = 1
check "... with the system's reason" grep -q 'No space left on device' "$work/err"

[ "$failures" -eq 0 ]
