#!/usr/bin/env bash
# shellcheck disable=SC2016  # the inner scripts expand their own arguments
# The shared shell functions of run.sh and test.sh: what a user without root is told when packages
# are missing (a line that works with sudo in front), the package lists (every name a Debian package; nothing of the tests in the list
# of the build), and the private runtime directory of the test scripts.
#   common_sh_test.sh SOURCE_DIR
set -euo pipefail
common="$1/scripts/common.sh"

failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok:   $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# As a user without root (nobody, when this runs as root), with one package installed (bash) and
# two missing: the message names the root command for exactly the missing ones and stops.
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
status=0
"${as_user[@]}" env -i PATH="$PATH" bash -c 'source "$1"; ensure_packages velmora-absent-a bash velmora-absent-b' \
    _ "$common" >"$scratch/out" 2>"$scratch/err" || status=$?
cat >"$scratch/expected" <<'TEXT'
Missing Debian packages: velmora-absent-a velmora-absent-b
Install them as root with:
  sudo sh -c 'apt-get update && apt-get install -y --no-install-recommends velmora-absent-a velmora-absent-b'
TEXT
check "non-root: exit status 1 (got $status)" test "$status" -eq 1
check "non-root: the exact root command on standard error" diff "$scratch/expected" "$scratch/err"
check "non-root: nothing on standard output (no install attempted)" test ! -s "$scratch/out"
# The printed line run as it is, with stand-ins for sudo (marks what it runs as root) and apt-get
# (notes how it was called): both steps run as root.
mkdir "$scratch/bin"
cat >"$scratch/bin/sudo" <<'SH'
#!/bin/sh
VELMORA_AS_ROOT=yes exec "$@"
SH
cat >"$scratch/bin/apt-get" <<'SH'
#!/bin/sh
echo "root=${VELMORA_AS_ROOT:-no} $*" >>"$VELMORA_APT_LOG"
SH
chmod +x "$scratch/bin/sudo" "$scratch/bin/apt-get"
line=$(sed -n 3p "$scratch/err")
PATH="$scratch/bin:$PATH" VELMORA_APT_LOG="$scratch/apt.log" sh -c "$line"
cat >"$scratch/expected-apt" <<'TEXT'
root=yes update
root=yes install -y --no-install-recommends velmora-absent-a velmora-absent-b
TEXT
check "non-root: the printed line runs both steps under sudo" diff "$scratch/expected-apt" "$scratch/apt.log"
status=0
"${as_user[@]}" env -i PATH="$PATH" bash -c 'source "$1"; ensure_packages bash coreutils' _ "$common" \
    >"$scratch/out" 2>&1 || status=$?
check "non-root, nothing missing: exit 0 and silent" test "$status" -eq 0 -a ! -s "$scratch/out"

# The lists.
# shellcheck source=/dev/null
source "$common"
known() {
    dpkg-query -W "$1" >/dev/null 2>&1 || apt-cache show --no-all-versions "$1" >/dev/null 2>&1 ||
        { echo "not a Debian package: $1"; return 1; }
}
for p in "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"; do
    check "package $p exists" known "$p"
done
test_only='gtest|gmock|benchmark|gsl|scipy|xvfb|xdotool|imagemagick|clang|fuzz|lintian|appstream|desktop-file'
check "the build list holds nothing of the tests" \
    test -z "$(printf '%s\n' "${BUILD_PACKAGES[@]}" | grep -E "$test_only")"
check "the build list holds the SVG module" grep -qx qt6-svg-dev <(printf '%s\n' "${BUILD_PACKAGES[@]}")

# The private runtime directory: made (0700, the user's own) only when none is set, removed at
# exit; a directory that is set stays as it is.
env -u XDG_RUNTIME_DIR bash -c 'source "$1"; use_private_runtime_dir
    stat -c "%a %u" "$XDG_RUNTIME_DIR"; id -u; echo "$XDG_RUNTIME_DIR"' _ "$common" >"$scratch/runtime"
{ read -r mode owner; read -r uid; read -r dir; } <"$scratch/runtime"
check "unset: a private directory of mode 700 (got $mode)" test "$mode" = 700
check "unset: owned by the user" test "$owner" = "$uid"
check "unset: removed at exit" test ! -e "$dir"
kept=$(XDG_RUNTIME_DIR="$scratch/mine" bash -c 'source "$1"; use_private_runtime_dir; echo "$XDG_RUNTIME_DIR"' _ "$common")
check "set: kept as it is" test "$kept" = "$scratch/mine"
[ "$failures" -eq 0 ]
