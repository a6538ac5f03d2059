#!/usr/bin/env bash
# Live editing in the real program in a real X server: a user chart opened from the command line,
# Edit Nodes Mode switched on with its toolbar button, the middle node dragged upwards with the
# mouse (the curve is found moved in a screenshot), Ctrl+Z (the first picture comes back pixel for
# pixel), Ctrl+Shift+Z (the dragged one again), and a drag put back with Escape.
# The screenshots stay in the output folder for a look. How it checks and waits: e2e_support.sh.
#   live_editing_e2e.sh PATH/TO/velmora OUTPUT_DIR
set -euo pipefail

velmora=$1
out=$2
mkdir -p "$out"

source "$(dirname "$0")/e2e_support.sh"
e2e_require Xvfb xdotool import convert compare

BACKGROUND=FFFFD9  # chart background
BLUE=0000C8        # a function spline's curve
RED=C80000         # node markers, and the red node of the mode's button
TOOL_YELLOW=FFFF00 # the question mark of "?"
CHART="1280x900+0+60"      # the maximised chart below the bars, above the status bar
MIDDLE="480x900+400+60"    # its middle, where only node 2 lies

# centre FILE HEX CROP: "x y" of the pixels of that colour in CROP, in screen coordinates.
centre() {
    local ox oy
    ox=$(echo "$3" | cut -d+ -f2)
    oy=$(echo "$3" | cut -d+ -f3)
    convert "$1" -crop "$3" +repage txt:- |
        awk -v hex="#$2" -v ox="$ox" -v oy="$oy" '$3 == hex { split($1, p, /[,:]/); x += p[1]; y += p[2]; n++ }
            END { if (n) printf "%d %d\n", ox + x / n, oy + y / n; else print "0 0" }'
}
# drag X Y DY: the left button down at (X, Y), up by DY in twelve moves, then released.
drag() {
    xdotool mousemove "$1" "$2" mousedown 1
    for i in $(seq 1 12); do
        xdotool mousemove "$1" $(($2 - $3 * i / 12))
    done
    xdotool mouseup 1
}

# A function spline whose middle node (x = 4) lies alone in the middle of the chart.
nodes="$work/nodes.csv"
printf 'x,y\n0,1\n1,3\n4,2\n7,4\n8,1\n' >"$nodes"

e2e_start_xvfb
"$velmora" --nodes "$nodes" >"$out/velmora.log" 2>&1 &
app_pid=$!

e2e_wait_for_note
check "the usage note is shown" test -n "$note"
xdotool key Return
e2e_wait_for_charts $BACKGROUND
shot 01-start
start="$out/01-start.png"
check "the user chart shows its blue curve (> 1000 px)" ge "$(count "$start" $BLUE "$CHART")" 1000
read -r nx ny < <(centre "$start" $RED "$MIDDLE")
check "node 2 shows alone in the middle of the chart" ge "$nx" 401

# Edit Nodes Mode: its button lies right of "?", known by the red node of its image.
read -r qx qy < <(centre "$start" $TOOL_YELLOW "1280x50+0+10")
check "the toolbar shows the yellow question mark" ge "$qx" 1
read -r bx by < <(centre "$start" $RED "200x30+$((qx + 6))+$((qy - 12))")
check "the Edit Nodes Mode button shows right of it" ge "$bx" $((qx + 6))
xdotool mousemove "$bx" "$by" click 1
xdotool mousemove 640 700
shot 02-mode-on
check "switching the mode on leaves the chart as it was" le "$(differing "$start" "$out/02-mode-on.png" "$CHART")" 0

# Drag node 2 up by 250 pixels.
drag "$nx" "$ny" 250
xdotool mousemove 640 1000
shot 03-dragged
dragged="$out/03-dragged.png"
check "the curve has moved (> 2000 px changed)" ge "$(differing "$start" "$dragged" "$CHART")" 2000
read -r _ dy < <(centre "$dragged" $RED "$MIDDLE")
check "node 2 now lies about 250 px higher ($ny -> $dy)" test $((ny - dy)) -ge 200 -a $((ny - dy)) -le 300

# Undo: the first picture again, pixel for pixel; Redo: the dragged one.
xdotool windowfocus "$main_win" 2>/dev/null || true
xdotool key ctrl+z
shot 04-undone
check "Ctrl+Z gives the first picture back pixel for pixel" le "$(differing "$start" "$out/04-undone.png" "$CHART")" 0
xdotool key ctrl+shift+z
shot 05-redone
check "Ctrl+Shift+Z gives the dragged picture back" le "$(differing "$dragged" "$out/05-redone.png" "$CHART")" 0
xdotool key ctrl+z
shot 06-undone-again

# A drag put back with Escape before the release.
xdotool mousemove "$nx" "$ny" mousedown 1
for i in $(seq 1 6); do
    xdotool mousemove "$nx" $((ny + 20 * i))
done
shot 07-held
check "while held, the node has moved (> 500 px changed)" ge "$(differing "$start" "$out/07-held.png" "$CHART")" 500
xdotool key Escape
xdotool mouseup 1
xdotool mousemove 640 1000
shot 08-escaped
check "Escape puts the node back: the first picture again" le "$(differing "$start" "$out/08-escaped.png" "$CHART")" 0

check "the program is still running" kill -0 "$app_pid"
e2e_exit
if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; screenshots in $out"
    exit 1
fi
echo "all checks passed; screenshots in $out"
