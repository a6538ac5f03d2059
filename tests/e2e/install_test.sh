#!/usr/bin/env bash
# Installs the build into a scratch prefix whose path holds a space and checks what a Linux
# desktop and its tools find there: the three programs, the desktop entry and the AppStream
# metainfo (each passing its validator without an error, warning, hint or remark), the hicolor
# icons, the man pages (rendered by man without a warning) and the copyright file.
#   install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
expected_version=$2

for tool in desktop-file-validate appstreamcli man identify; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (see TEST_PACKAGES in scripts/common.sh)"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/with space"
cmake --install "$build" --prefix "$prefix" >/dev/null
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$scratch/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
fi

failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok:   $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}
size_is() { [ "$(identify -format '%wx%h' "$1" 2>/dev/null)" = "$2" ]; }
# silent COMMAND...: the command succeeds and prints nothing at all (the validators print their
# hints and the man formatter its warnings, but exit 0 for them).
silent() {
    local output
    output=$("$@" 2>&1) || { printf '%s\n' "$output"; return 1; }
    [ -z "$output" ] || { printf '%s\n' "$output"; return 1; }
}
# appstream_clean FILE: valid, and not one issue of any severity, pedantic ones included.
appstream_clean() {
    local output
    output=$(appstreamcli validate --no-net --pedantic "$1" 2>&1) || { printf '%s\n' "$output"; return 1; }
    ! grep -E '^[EWIP]: ' <<<"$output"
}
# man_clean PAGE: the page renders without a single warning and names its program first.
man_clean() {
    local warnings
    warnings=$(MANROFFSEQ='' MANWIDTH=80 man --warnings=w -l "$1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { printf '%s\n' "$warnings"; return 1; }
    MANWIDTH=80 man -l "$1" 2>/dev/null | grep -A1 -x 'NAME' | grep -qE "^ *$2 +- "
}
# man_lists_options PAGE PROGRAM: every option the installed program's --help names is on the page.
man_lists_options() {
    local page option missing=0
    page=$(MANWIDTH=200 man -l "$1" 2>/dev/null)
    while read -r option; do
        grep -qe "$option" <<<"$page" || { echo "missing from the page: $option"; missing=1; }
    done < <("$2" --help | grep -oE -- '(^| )--?[a-z][a-z-]*' | tr -d ' ' | sort -u)
    [ "$missing" -eq 0 ]
}
xml_has() { grep -qE "$2" "$1"; }

bin="$prefix/bin"
desktop="$prefix/share/applications/velmora.desktop"
metainfo="$prefix/share/metainfo/org.example.velmora.metainfo.xml"
man1="$prefix/share/man/man1"
doc="$prefix/share/doc/velmora"
version=$("$bin/velmora" --version | sed -n 's/^Velmora //p')

check "bin/velmora is installed and executable" test -x "$bin/velmora"
check "the installed program answers --version" test "$version" = "$expected_version"
check "bin/velmora-render is installed and renders a task" "$bin/velmora-render" --task 2 --size 64x48 -o "$scratch/task 2.png"
check "  its picture has the requested size" size_is "$scratch/task 2.png" 64x48
check "bin/velmora-tasks is installed and prints the five tasks" test "$("$bin/velmora-tasks" | grep -c '^Task [0-4]:')" = 5

check "the desktop entry is installed" test -f "$desktop"
check "desktop-file-validate: no error, warning or hint" silent desktop-file-validate "$desktop"
check "the entry starts velmora" grep -qx 'Exec=velmora' "$desktop"
check "the entry names the icon velmora" grep -qx 'Icon=velmora' "$desktop"
check "16x16 icon in hicolor" size_is "$prefix/share/icons/hicolor/16x16/apps/velmora.png" 16x16
check "32x32 icon in hicolor" size_is "$prefix/share/icons/hicolor/32x32/apps/velmora.png" 32x32

check "the AppStream metainfo is installed" test -f "$metainfo"
check "appstreamcli validate --pedantic: no issue at all" appstream_clean "$metainfo"
for element in '<summary>[^<]+</summary>' '<description>' '<caption>[^<]+</caption>' \
    '<content_rating type="oars-1\.[01]"' '<project_license>MIT</project_license>' \
    '<metadata_license>CC0-1\.0</metadata_license>'; do
    check "  it holds $element" xml_has "$metainfo" "$element"
done
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
check "  its launchable is the installed entry ($launchable)" test -f "$prefix/share/applications/$launchable"
check "  its latest release is the program's version" xml_has "$metainfo" "<release version=\"$version\""

for program in velmora velmora-render velmora-tasks; do
    check "man page of $program renders without a warning" man_clean "$man1/$program.1.gz" "$program"
done
for program in velmora velmora-render velmora-tasks; do
    check "  the page of $program lists every option of its --help" man_lists_options "$man1/$program.1.gz" "$bin/$program"
done

check "the copyright file holds the licence of LICENSE" \
    grep -qF 'Permission is hereby granted, free of charge' "$doc/copyright"
check "the changelog names the version" grep -q "^velmora ($version)" <(gzip -dc "$doc/changelog.gz")
[ "$failures" -eq 0 ]
