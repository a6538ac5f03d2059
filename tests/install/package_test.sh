#!/usr/bin/env bash
# Builds the Debian packages with CPack in a scratch folder and checks them as dpkg and lintian
# see them. velmora: the file name, the control fields (Depends computed from the binaries names
# the Qt 6 libraries), the files, a packaged program that runs, the three programs hardened as
# Debian's packages are (hardening-check). libvelmora-spline1 and libvelmora-spline-dev: the
# shared library under its soname with its shlibs entry and libc's ldconfig trigger, needing no
# Qt; the headers, static library, CMake and pkg-config files, and the dependency on the
# library's package of the same version; each package's own files and no file in two packages.
# No lintian error or warning in any of the three, nor any hardening tag among its informational
# ones.
#   package_test.sh BUILD_DIR VERSION CPACK [HARDENED]
#   HARDENED: ON where the build is hardened (the default), OFF for the sanitizer build
set -euo pipefail
build=$1
version=$2
cpack=$3
hardened=${4:-ON}

for tool in dpkg-deb dpkg-shlibdeps lintian file readelf hardening-check; do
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


arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
lib="$out/libvelmora-spline1_${version}_$arch.deb"
dev="$out/libvelmora-spline-dev_${version}_$arch.deb"
check "cpack wrote $(basename "$lib")" test -f "$lib"
check "cpack wrote $(basename "$dev")" test -f "$dev"
[ -f "$lib" ] && [ -f "$dev" ] || { ls "$out"; exit 1; }

libfield() { dpkg-deb --field "$lib" "$1"; }
devfield() { dpkg-deb --field "$dev" "$1"; }
check "Package is libvelmora-spline1" test "$(libfield Package)" = libvelmora-spline1
check "  Section is libs" test "$(libfield Section)" = libs
check "  Version is $version" test "$(libfield Version)" = "$version"
check "  a summary and a longer description" test "$(libfield Description | wc -l)" -ge 3
for dep in libc6 libstdc\\+\\+6; do
    check "  Depends names $dep with a version" grep -qE "(^|, )$dep \(>= [0-9]" <<<"$(libfield Depends)"
done
check "  Depends names no Qt library" test -z "$(grep -i qt <<<"$(libfield Depends)")"
check "  its shlibs entry names the soname and the package" \
    test "$(dpkg-deb --info "$lib" shlibs)" = "libvelmora-spline 1 libvelmora-spline1 (= $version)"
check "  it activates libc's ldconfig trigger" \
    test "$(dpkg-deb --info "$lib" triggers)" = "activate-noawait ldconfig"
check "  no maintainer script" test -z "$(dpkg-deb --info "$lib" | grep -E ' (pre|post)(inst|rm)')"
check "Package is libvelmora-spline-dev" test "$(devfield Package)" = libvelmora-spline-dev
check "  Section is libdevel" test "$(devfield Section)" = libdevel
check "  a summary and a longer description" test "$(devfield Description | wc -l)" -ge 3
check "  Depends names libvelmora-spline1 of the same version" \
    test "$(devfield Depends)" = "libvelmora-spline1 (= $version)"

libcontents=$(dpkg-deb --contents "$lib" | awk '{print $6}')
devcontents=$(dpkg-deb --contents "$dev" | awk '{print $6}')
libdir=usr/lib/$multiarch
for path in "$libdir/libvelmora-spline.so.1" "$libdir/libvelmora-spline.so.1.0.0" \
    usr/share/doc/libvelmora-spline1/copyright usr/share/doc/libvelmora-spline1/changelog.gz; do
    check "libvelmora-spline1 holds /$path" grep -qx "\./$path" <<<"$libcontents"
done
for path in "$libdir/libvelmora-spline.so" "$libdir/libvelmora-spline.a" \
    usr/include/velmora/spline.h usr/include/velmora/library_error.h \
    "$libdir/pkgconfig/velmora-spline.pc" "$libdir/cmake/VelmoraSpline/VelmoraSplineConfig.cmake" \
    "$libdir/cmake/VelmoraSpline/VelmoraSplineConfigVersion.cmake" \
    "$libdir/cmake/VelmoraSpline/VelmoraSplineTargets.cmake" \
    usr/share/doc/libvelmora-spline-dev/copyright usr/share/doc/libvelmora-spline-dev/changelog.gz; do
    check "libvelmora-spline-dev holds /$path" grep -qx "\./$path" <<<"$devcontents"
done
files() { grep -v '/$' <<<"$1" | sort; }
check "no file in two packages" \
    test -z "$(sort <(files "$contents") <(files "$libcontents") <(files "$devcontents") | uniq -d)"
check "velmora holds no library file" test -z "$(grep -E '^\./usr/(include|lib)/' <<<"$contents")"

dpkg-deb -x "$lib" "$scratch/root"
dpkg-deb -x "$dev" "$scratch/root"
check "the packaged library has the soname libvelmora-spline.so.1" \
    grep -q 'SONAME.*\[libvelmora-spline\.so\.1\]' <(readelf -d "$scratch/root/$libdir/libvelmora-spline.so.1")
check "  and needs no Qt library" test -z "$(readelf -d "$scratch/root/$libdir/libvelmora-spline.so.1" | grep -i qt)"
check "the pkg-config file names the package's prefix" grep -qx 'prefix=/usr' "$scratch/root/$libdir/pkgconfig/velmora-spline.pc"

# lintian complains about running as root; its verdict is its exit status and the tags.
for package in "$deb" "$lib" "$dev"; do
    name=$(basename "$package")
    lintian -I --fail-on error,warning --color never "$package" >"$scratch/lintian.log" 2>&1 && lint=0 || lint=$?
    grep -v 'running with root privileges' "$scratch/lintian.log" || true
    check "lintian on $name: no error or warning" test "$lint" -eq 0
    if [ "$hardened" = ON ]; then
        check "lintian -I on $name: no hardening tag" test -z "$(grep -E ' hardening-' "$scratch/lintian.log")"
    fi
done
[ "$failures" -eq 0 ]
