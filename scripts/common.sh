# Shared by run.sh, test.sh and the CI script: package installation, the build and the test
# environment.
# shellcheck shell=bash disable=SC2034  # the lists and paths are used by the scripts that source this

VELMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR="$VELMORA_ROOT/build"

# What building and running the program need (run.sh), among them the translation tools (lupdate,
# lrelease and their CMake package), Qt's own translations, which its dialogs show, and the mold
# linker, which the build uses where it is installed.
BUILD_PACKAGES=(g++ cmake ninja-build mold qt6-base-dev qt6-svg-dev libgl-dev libx11-dev
    fonts-dejavu-core qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# What the tests and benchmarks add (test.sh): the test and benchmark libraries (XTest for the
# start-up benchmark's typist), the X server and tools of the end-to-end tests and a window manager
# for them, the validators of the installation and the package (devscripts for hardening-check),
# the locale sources the tests compile a locale with a decimal comma from, and SciPy, the peer of
# the spline routines' test.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libgsl-dev pkg-config python3-scipy libxtst-dev
    xvfb xauth xdotool imagemagick x11-utils poppler-utils openbox
    desktop-file-utils appstream man-db dpkg-dev file fakeroot lintian devscripts locales)
# What bench/run.sh adds: the peer of the PNG comparison (bench/picture/compare_gnuplot.sh).
BENCH_PACKAGES=(gnuplot-nox)
# The fuzz targets of the reliability stage (test.sh without --quick).
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev libfuzzer-14-dev)

# Installs the Debian packages that are missing; as a non-root user prints the command that
# installs them (through sudo, as one command) and stops instead.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        # One command, so that sudo in front of it covers both steps (package names hold no quote).
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them as root with:" >&2
        echo "  sudo sh -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # A system that has never read the archive's package lists (a fresh container) reads them first.
    if ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
        apt-get update
    fi
    apt-get install -y --no-install-recommends "${missing[@]}" ||
        { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
}

# Marks the start of a stage of a run in its log, with the time of day (UTC).
stage() { printf '\n== %s (%s)\n' "$1" "$(date -u +%H:%M:%S)"; }

# start_in_background LOG COMMAND...: runs COMMAND when the CPU has nothing else to do
# (SCHED_IDLE, and nice 19 where that policy is missing), in a process group of its own (so that
# stop_background ends whatever it started), its output in LOG. It stays in the session of the
# run: the kernel shares the CPU between the sessions first, where a session of its own would take
# its share whatever its priority. An interrupt (Ctrl+C reaches the terminal's process group only)
# or a TERM ends the job as well.
start_in_background() {
    local log=$1
    shift
    local idle=()
    chrt --idle 0 true 2>/dev/null && idle=(chrt --idle 0)
    set -m
    "${idle[@]}" nice -n 19 "$@" >"$log" 2>&1 </dev/null &
    BACKGROUND_PID=$!
    set +m
    trap 'stop_background; exit 130' INT
    trap 'stop_background; exit 143' TERM
}

# finish_background STAGE LOG: waits for the job of start_in_background, then shows its log as the
# stage STAGE; a job that failed fails the run with its status.
finish_background() {
    local status=0
    wait "$BACKGROUND_PID" || status=$?
    BACKGROUND_PID=
    trap - INT TERM
    stage "$1"
    cat "$2"
    [ "$status" -eq 0 ] || { echo "failed with status $status: $1" >&2; exit "$status"; }
}

# Ends the job of start_in_background and all it started, when the run fails before waiting for it.
stop_background() {
    [ -n "${BACKGROUND_PID:-}" ] || return 0
    kill -- "-$BACKGROUND_PID" 2>/dev/null || true
    wait "$BACKGROUND_PID" 2>/dev/null || true
    BACKGROUND_PID=
    trap - INT TERM
}

# configure_and_build DIR [cmake options...]; VELMORA_JOBS sets the parallelism (default: the cores)
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$VELMORA_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "${VELMORA_JOBS:-$(nproc)}"
}

# Gives the programs started from here a private runtime directory (mode 0700, removed on exit)
# when none is set, as under CI: Qt warns at every start without one, which would fill the test
# logs. A directory the user has set is kept.
use_private_runtime_dir() {
    [ -n "${XDG_RUNTIME_DIR:-}" ] && return 0
    VELMORA_RUNTIME_DIR=$(mktemp -d)
    chmod 0700 "$VELMORA_RUNTIME_DIR"
    # shellcheck disable=SC2064 # the path is fixed now, quoted for any character it holds
    trap "rm -rf -- $(printf '%q' "$VELMORA_RUNTIME_DIR")" EXIT
    export XDG_RUNTIME_DIR="$VELMORA_RUNTIME_DIR"
}
