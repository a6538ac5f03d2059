#!/usr/bin/env bash
# Builds the Debian package with CPack in a scratch folder and checks it as dpkg and lintian see
# it: the file name, the control fields (Depends computed from the binaries names the Qt 6
# libraries), the files, a packaged program that runs, the three programs hardened as Debian's
# packages are (hardening-check), and no lintian error or warning, nor any hardening tag among its
# informational ones.
#   package_test.sh BUILD_DIR VERSION CPACK [HARDENED]
#   HARDENED: ON where the build is hardened (the default), OFF for the sanitizer build
set -euo pipefail
build=$1
version=$2
cpack=$3
hardened=${4:-ON}

for tool in dpkg-deb dpkg-shlibdeps lintian file hardening-check; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (see TEST_PACKAGES in scripts/common.sh)"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
out="$scratch/with space"
"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }

failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok:   $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}

deb="$out/velmora_${version}_$(dpkg --print-architecture).deb"
check "cpack wrote $(basename "$deb")" test -f "$deb"
[ -f "$deb" ] || { cat "$scratch/cpack.log"; ls "$out"; exit 1; }

dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
depends=$(field Depends)
check "Package is velmora" test "$(field Package)" = velmora
check "Version is $version" test "$(field Version)" = "$version"
check "Section is science" test "$(field Section)" = science
check "a maintainer with an address" grep -qE '^[^<]+ <[^@ ]+@[^> ]+>$' <<<"$(field Maintainer)"
check "a summary and a longer description" test "$(field Description | wc -l)" -ge 3
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc\\+\\+6; do
    check "Depends names $lib with a version" grep -qE "(^|, )$lib \(>= [0-9]" <<<"$depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for path in usr/bin/velmora usr/bin/velmora-render usr/bin/velmora-tasks \
    usr/share/applications/velmora.desktop usr/share/metainfo/org.example.velmora.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/velmora.png usr/share/icons/hicolor/32x32/apps/velmora.png \
    usr/share/man/man1/velmora.1.gz usr/share/man/man1/velmora-render.1.gz \
    usr/share/man/man1/velmora-tasks.1.gz usr/share/doc/velmora/copyright \
    usr/share/doc/velmora/changelog.gz; do
    check "the package holds /$path" grep -qx "\./$path" <<<"$contents"
done
check "nothing outside /usr" test -z "$(grep -vE '^\./(usr/.*)?$' <<<"$contents")"

dpkg-deb -x "$deb" "$scratch/root"
check "the packaged velmora is a stripped executable" grep -q 'ELF.*, stripped' <(file "$scratch/root/usr/bin/velmora")
check "the packaged velmora answers --version" grep -qx "Velmora $version" <("$scratch/root/usr/bin/velmora" --version)

# PIE, the stack protector, fortified libc calls, read-only relocations and immediate binding.
# Control-flow protection is not asked for: Debian 12 builds neither its packages nor the C
# library's start files with it, so no program linked there can carry its mark.
if [ "$hardened" = ON ]; then
    for program in velmora velmora-render velmora-tasks; do
        check "hardening-check: $program is hardened" \
            hardening-check --quiet --nocfprotection "$scratch/root/usr/bin/$program"
    done
else
    echo "skip: hardening-check and lintian's hardening tags (the build is not hardened)"
fi

# lintian complains about running as root; its verdict is its exit status and the tags.
lintian -I --fail-on error,warning --color never "$deb" >"$scratch/lintian.log" 2>&1 && lint=0 || lint=$?
grep -v 'running with root privileges' "$scratch/lintian.log" || true
check "lintian: no error or warning" test "$lint" -eq 0
if [ "$hardened" = ON ]; then
    check "lintian -I: no hardening tag" test -z "$(grep -E ' hardening-' "$scratch/lintian.log")"
fi
[ "$failures" -eq 0 ]
