#!/usr/bin/env bash
# The user's own splines in the real program in a real X server: a node file named on the command
# line opens as a chart in front of the task windows, a second one opens through Spline > Open
# Nodes... and its file dialog, and each curve is found in a screenshot by its colour: the three
# parameters of a curve (uniform green, chord blue, centripetal magenta), the same curve closed
# through Spline > Edit Nodes..., and the blue curve and red markers of a function. How it checks and waits: e2e_support.sh.
#   user_splines_e2e.sh PATH/TO/velmora OUTPUT_DIR [DOCS_IMAGE]
set -euo pipefail

velmora=$1
out=$2
docs_image=${3:-}
mkdir -p "$out"

source "$(dirname "$0")/e2e_support.sh"
e2e_require Xvfb xdotool import convert compare

BACKGROUND=FFFFD9
BLUE=0000C8     # chord-length curve, a function's curve
GREEN=00C800    # uniform-parameter curve
MAGENTA=C800C8  # centripetal curve
RED=C80000      # node markers
TOOL_YELLOW=FFFF00

# A bad option needs no display: status 2 and the usage line.
status=0
err=$("$velmora" --nodes 2>&1 >/dev/null) || status=$?
check "--nodes without a file exits 2 (got $status)" test "$status" = 2
check "... with the usage line" grep -q "Try 'velmora --help'" <<<"$err"

# Task 1's points as a curve of all three parameters, and a function with its end slopes.
curve="$work/polyline nodes.csv"
cat >"$curve" <<'NODES'
x,y
# kind: curve
# parameters: uniform, chord, centripetal
0,0
1,1.2
2.2,2.6
3,3.4
3.7,4.2
3.8,4.175
6.4,3.9
8.2,3.7
9.5,3
8.6,2.4
8.6,0.8
7,0
6,0
6.5,-1.5
12.65,2.4
13,2.6
13,1
14,1
NODES
function="$work/function.csv"
cat >"$function" <<'NODES'
x,y
# start: first derivative -6
# end: first derivative 34
0,5
1,1
2,-1
3,5
4,25
NODES

e2e_start_xvfb
# Started in the folder of the node files, where the file dialog opens, so that a plain name
# finds the second file.
velmora=$(realpath "$velmora")
(cd "$work" && exec "$velmora" --nodes "$curve") >"$out/velmora.log" 2>&1 &
app_pid=$!

# The usage note first, as at every start; the chart comes in front once it is closed.
e2e_wait_for_note
check "the usage note is shown" test -n "$note"
xdotool key Return
e2e_wait_for_charts $BACKGROUND
shot 01-nodes-argument
first="$out/01-nodes-argument.png"
check "the chart of the file shows its centripetal curve (magenta > 300 px)" ge "$(count "$first" $MAGENTA)" 300
check "... its chord-length curve (blue > 300 px)" ge "$(count "$first" $BLUE)" 300
check "... its uniform curve (green > 300 px)" ge "$(count "$first" $GREEN)" 300
check "... and its numbered nodes (red > 200 px)" ge "$(count "$first" $RED)" 200
title=$(xdotool getwindowname "$main_win" || true)
echo "main window title: $title"
check "the chart in front is the file's" grep -qF 'polyline nodes.csv' <<<"$title"

# The Spline menu's items through the keyboard. A click on the toolbar beyond its buttons gives the
# main window the keyboard first.
read -r qx qy < <(convert "$first" -crop 1280x120+0+0 +repage txt:- |
    awk -v hex="#$TOOL_YELLOW" '$3 == hex { split($1, p, /[,:]/); x += p[1]; y += p[2]; n++ }
        END { if (n) printf "%d %d\n", x / n, y / n; else print "600 30" }')
# spline_item KEY TITLE: Spline > the item of mnemonic KEY, until a window titled TITLE shows; prints
# its id (nothing when none came). On a loaded machine a key can come before the click has given
# the keyboard: tried again then.
spline_item() {
    local window=""
    for attempt in 1 2 3; do
        xdotool key Escape
        xdotool mousemove $((qx + 300)) "$qy" click 1
        settle
        xdotool key alt+s
        settle
        xdotool key "$1"
        deadline=$((SECONDS + START_LIMIT / 3))
        while [ "$SECONDS" -lt "$deadline" ]; do
            window=$(xdotool search --onlyvisible --name "^$2\$" 2>/dev/null | head -n1 || true)
            [ -n "$window" ] && break 2
            sleep 0.2
        done
        echo "attempt $attempt: no window '$2' yet" >&2
    done
    echo "$window"
}

# Spline > Edit Nodes... and the editor's Closed curve box by its mnemonic: OK redraws the chart
# with each parameter's closing interval, a long arc back from the last node to the first.
editor=$(spline_item e 'Edit Nodes')
check "Spline > Edit Nodes... shows the node editor" test -n "$editor"
xdotool key alt+l
settle
shot 02-closed-curve-ticked
xdotool key Return
deadline=$((SECONDS + START_LIMIT / 3))
while [ "$SECONDS" -lt "$deadline" ] &&
    xdotool search --onlyvisible --name '^Edit Nodes$' >/dev/null 2>&1; do
    sleep 0.2
done
xdotool mousemove 1200 1000
settle
shot 02-closed-curve
closed="$out/02-closed-curve.png"
check "OK closes the editor" test -z "$(xdotool search --onlyvisible --name '^Edit Nodes$' 2>/dev/null || true)"
for colour in $BLUE $GREEN $MAGENTA; do
    open_px=$(count "$first" $colour)
    closed_px=$(count "$closed" $colour)
    check "the closed curve adds its closing arc (#$colour: $open_px -> $closed_px px)" \
        ge "$closed_px" $((open_px + 150))
done

# Spline > Open Nodes..., the file typed into the file dialog.
dialog=$(spline_item o 'Open Nodes')
check "Spline > Open Nodes... shows the file dialog" test -n "$dialog"
shot 03-open-dialog
# The name typed into the dialog's file name field; typed again where a loaded machine lost a key
# (the dialog then says it finds no such file, and stays).
for attempt in 1 2 3; do
    xdotool type --delay 20 "$(basename "$function")"
    settle
    xdotool key Return
    deadline=$((SECONDS + START_LIMIT / 3))
    while [ "$SECONDS" -lt "$deadline" ]; do
        xdotool search --onlyvisible --name '^Open Nodes$' >/dev/null 2>&1 || break 2
        sleep 0.2
    done
    echo "attempt $attempt: the file dialog is still open"
    xdotool key Return
    settle
    xdotool key ctrl+a BackSpace
done
xdotool mousemove 1200 1000
shot 04-opened-through-the-menu
second="$out/04-opened-through-the-menu.png"
check "the function's chart covers the curve's (magenta < 20 px)" le "$(count "$second" $MAGENTA)" 20
check "the function's blue curve shows (> 300 px)" ge "$(count "$second" $BLUE)" 300
check "the function's red node markers show (> 100 px)" ge "$(count "$second" $RED)" 100
title=$(xdotool getwindowname "$main_win" || true)
echo "main window title: $title"
check "the chart in front is the second file's" grep -qF 'function.csv' <<<"$title"

check "the program is still running" kill -0 "$app_pid"
e2e_exit

if [ -n "$docs_image" ]; then
    mkdir -p "$(dirname "$docs_image")"
    cp "$first" "$docs_image"
fi
echo "screenshots in $out"
[ "$failures" -eq 0 ]
