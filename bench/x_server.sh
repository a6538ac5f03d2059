# Sourced by the benchmarks that run under an X server of their own.
# start_x_server SCREEN CPUS: makes a scratch folder ($work, removed on exit), starts Xvfb with a
# screen of SCREEN (e.g. 1920x1080x24) pinned to the CPU list CPUS, waits for its display number
# and exports DISPLAY. The server is stopped on exit.

x_server_cleanup() {
    if [ -n "${xvfb_pid:-}" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}

start_x_server() {
    local screen=$1 cpus=$2
    work=$(mktemp -d)
    xvfb_pid=""
    trap x_server_cleanup EXIT
    exec 3>"$work/display"
    taskset -c "$cpus" Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}
