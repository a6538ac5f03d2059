#!/usr/bin/env bash
# Installs what is missing, builds once, and runs every test: unit and widget tests offscreen, the
# real program under Xvfb, the suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and each fuzz target for a bounded time.
#   ./test.sh            everything
#   ./test.sh --quick    the normal build and its tests only
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

quick=0
[ "${1:-}" = "--quick" ] && quick=1

ensure_packages "${BUILD_PACKAGES[@]}" "${X_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen

configure_and_build "$BUILD_DIR" -DVELMORA_WERROR=ON
(cd "$BUILD_DIR" && ctest --output-on-failure -j "$(nproc)")

[ "$quick" -eq 1 ] && exit 0

if [ -x "$VELMORA_ROOT/scripts/sanitize-and-fuzz.sh" ]; then
    "$VELMORA_ROOT/scripts/sanitize-and-fuzz.sh"
fi
