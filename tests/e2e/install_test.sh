#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the program, its desktop entry and its
# icons land where a Linux desktop looks for them.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok:   $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
size_is() { [ "$(identify -format '%wx%h' "$1" 2>/dev/null)" = "$2" ]; }

desktop="$prefix/share/applications/velmora.desktop"
check "bin/velmora is installed and executable" test -x "$prefix/bin/velmora"
check "the desktop entry is installed" test -f "$desktop"
check "the entry starts velmora" grep -qx 'Exec=velmora' "$desktop"
check "the entry names the icon velmora" grep -qx 'Icon=velmora' "$desktop"
check "the entry is an application" grep -qx 'Type=Application' "$desktop"
check "16x16 icon in hicolor" size_is "$prefix/share/icons/hicolor/16x16/apps/velmora.png" 16x16
check "32x32 icon in hicolor" size_is "$prefix/share/icons/hicolor/32x32/apps/velmora.png" 32x32
check "the installed program answers --version" \
    grep -q '^Velmora 1.0.0.1$' <("$prefix/bin/velmora" --version)
[ "$failures" -eq 0 ]
