#!/usr/bin/env bash
# The real program in a real X server: start-up with the usage note, the pictures of the charts,
# the toolbar, a zoom, the pointer readout and the wheel, a pan, closing a chart window and opening
# it again, the CAP indicator. How it checks and waits: e2e_support.sh. The screenshots stay in
# the output folder for a look.
#   velmora_e2e.sh PATH/TO/velmora OUTPUT_DIR [README_IMAGE]
set -euo pipefail

velmora=$1
out=$2
readme_image=${3:-}
mkdir -p "$out"

source "$(dirname "$0")/e2e_support.sh"
e2e_require Xvfb xdotool import convert compare

# Colours of the charts (RGB) and of the window around them.
BACKGROUND=FFFFD9  # chart background, RGB(255, 255, 217)
BLUE=0000C8        # chord-length curve, Task 0's spline
GREEN=00C800       # uniform-parameter curve
RED=C80000         # node markers
MDI_GREY=9F9F9F    # the client area behind the chart windows
TOOL_BLUE=0000FF   # toolbar images
TOOL_YELLOW=FFFF00

e2e_start_xvfb

"$velmora" >"$out/velmora.log" 2>&1 &
app_pid=$!

# The usage note comes up alone, before the main window.
e2e_wait_for_note
check "the usage note is shown" test -n "$note"
shot 01-usage-note
check "nothing of the charts shows behind the note" le "$(count "$out/01-usage-note.png" $BACKGROUND)" 0

xdotool key Return
e2e_wait_for_charts $BACKGROUND
shot 02-start
start="$out/02-start.png"
# Task 0 in front: its chart covers most of the front window; the others peek out behind it.
check "chart background shows (> 20000 px)" ge "$(count "$start" $BACKGROUND)" 20000
check "Task 0's blue spline shows (> 300 px)" ge "$(count "$start" $BLUE)" 300
check "red node markers show (> 100 px)" ge "$(count "$start" $RED)" 100
check "the client area shows behind the cascade" ge "$(count "$start" $MDI_GREY)" 100000
check "the main window fills the screen" le "$(count "$start" 000000 0x0+0+1023)" 1

# The toolbar: find its row by the yellow question mark, then the buttons by their black digits.
read -r qx qy < <(convert "$start" -crop 1280x120+0+0 +repage txt:- |
    awk -v hex="#$TOOL_YELLOW" '$3 == hex { split($1, p, /[,:]/); x += p[1]; y += p[2]; n++ }
        END { if (n) printf "%d %d\n", x / n, y / n; else print "0 0" }')
check "the toolbar shows the yellow question mark" ge "$qx" 1
strip="${qx}x15+0+$((qy - 7))"
check "the toolbar shows blue images (> 60 px)" ge "$(count "$start" $TOOL_BLUE "$strip")" 60
mapfile -t centres < <(convert "$start" -crop "$strip" +repage txt:- |
    awk '$3 == "#000000" { split($1, p, /[,:]/); col[p[1]] = 1 }
        END { last = -10; for (x = 0; x < 2000; x++) if (x in col) {
            if (x - last > 3) { if (n) print int((s + e) / 2); s = x; n++ } e = x; last = x }
            if (n) print int((s + e) / 2) }')
check "the toolbar shows six black digit images (tasks 0-4, fit all)" ge "${#centres[@]}" 6
task0_x=${centres[0]}
task2_x=${centres[2]}
fit_x=${centres[5]}
pitch=$((centres[1] - centres[0]))
zoom_in_x=$((fit_x + pitch))
button_y=$qy
mdi="1240x800+20+90"  # the client area below the bars, clear of the scroll bars

# Zoom in on the front chart, then fit it again: the picture changes and comes back exactly.
xdotool mousemove "$zoom_in_x" "$button_y" click 1
xdotool mousemove 1200 600
shot 03-zoom-in
check "zoom in changes the picture (> 5000 px)" ge "$(differing "$start" "$out/03-zoom-in.png" "$mdi")" 5000
xdotool mousemove "$fit_x" "$button_y" click 1
xdotool mousemove 1200 600
shot 04-fit-all
check "fit all restores the start-up picture" le "$(differing "$start" "$out/04-fit-all.png" "$mdi")" 0

# Explore the front chart: the pointer readout shows in the status bar without touching the
# picture, wheel notches zoom about the pointer, and fit all brings the picture back exactly.
explore_strip="1280x24+0+1000"  # the status bar with the readout pane left of CAP
xdotool mousemove 1200 600
shot 04a-pointer-off-chart
xdotool mousemove 520 430
shot 04b-pointer-on-chart
check "the readout shows in the status bar (> 20 px change)" ge "$(differing "$out/04a-pointer-off-chart.png" "$out/04b-pointer-on-chart.png" "$explore_strip")" 20
check "a plain move leaves the chart's picture as it was" le "$(differing "$out/04-fit-all.png" "$out/04b-pointer-on-chart.png" "$mdi")" 0
xdotool click 4 click 4 click 4
shot 04c-wheel-in
check "wheel notches over a chart change the picture (> 5000 px)" ge "$(differing "$out/04-fit-all.png" "$out/04c-wheel-in.png" "$mdi")" 5000
xdotool mousemove "$fit_x" "$button_y" click 1
xdotool mousemove 1200 600
shot 04d-wheel-fit-all
check "fit all after the wheel restores the picture exactly" le "$(differing "$out/04-fit-all.png" "$out/04d-wheel-fit-all.png" "$mdi")" 0

# Pan: right-drag inside the front chart and release.
xdotool mousemove 450 450 mousedown 3
xdotool mousemove 480 430
xdotool mousemove 510 410
shot 05-pan-dragging
xdotool mouseup 3
xdotool mousemove 1200 600
shot 06-pan-released
check "the pan moves the picture (> 5000 px)" ge "$(differing "$out/04-fit-all.png" "$out/06-pan-released.png" "$mdi")" 5000
check "the markers are still drawn after the pan" ge "$(count "$out/06-pan-released.png" $RED)" 50

# Task 2 to the front, close it, and open it again from the toolbar: a fresh, maximised window.
xdotool mousemove "$task2_x" "$button_y" click 1
xdotool mousemove 1200 600
shot 07-task2-front
check "Task 2 in front shows both curves (green > 300 px)" ge "$(count "$out/07-task2-front.png" $GREEN "$mdi")" 300
xdotool key ctrl+w
shot 08-task2-closed
check "closing Task 2 changes the picture" ge "$(differing "$out/07-task2-front.png" "$out/08-task2-closed.png" "$mdi")" 5000
xdotool mousemove "$task2_x" "$button_y" click 1
xdotool mousemove 1200 600
shot 09-task2-reopened
reopened="$out/09-task2-reopened.png"
# The charts' own text edges hold a few pixels of the client area's grey; a window that is not
# maximised leaves some 100000 of them.
check "the reopened Task 2 window is maximised (no client area left)" le "$(count "$reopened" $MDI_GREY "$mdi")" 100
check "the reopened chart shows the green curve (> 800 px)" ge "$(count "$reopened" $GREEN)" 800
check "the reopened chart shows the blue curve (> 800 px)" ge "$(count "$reopened" $BLUE)" 800
check "the reopened chart shows the red markers (> 200 px)" ge "$(count "$reopened" $RED)" 200
title=$(xdotool getwindowname "$(xdotool search --onlyvisible --class velmora | tail -n1)" || true)
echo "main window title: $title"
check "the main window's title names Task 2" grep -q 'Задача 2' <<<"$title"

# Window > "Окна вертикально" through the keyboard: the open charts tile the client area.
xdotool key alt+w
settle
xdotool key Down Down Return
shot 10-tiled
tiled="$out/10-tiled.png"
check "tiled windows leave no client area (< 100 px)" le "$(count "$tiled" $MDI_GREY "$mdi")" 100
check "tiled: every chart shows (background > 200000 px)" ge "$(count "$tiled" $BACKGROUND)" 200000
check "tiled: the uniform curves show (green > 1500 px)" ge "$(count "$tiled" $GREEN)" 1500

# CAP lights when Caps Lock goes on and goes dark again.
status="300x24+980+1000"
xdotool key Caps_Lock
shot 11-caps-on
xdotool key Caps_Lock
shot 12-caps-off
check "CAP lights with Caps Lock (> 20 px change)" ge "$(differing "$tiled" "$out/11-caps-on.png" "$status")" 20
check "CAP goes dark again" le "$(differing "$tiled" "$out/12-caps-off.png" "$status")" 0

# Task 4 to the front, then Window > "Окна каскадом": the windows cascade in their stacking order,
# so the active Task 4 lies lowest and every caption shows. A column through all five captions,
# clear of their titles: inactive captions start with a grey edge over white, the active one is
# framed in dark blue.
xdotool mousemove "${centres[4]}" "$button_y" click 1
xdotool mousemove 1200 1000
xdotool key alt+w
sleep 0.3
xdotool key Return
shot 13-cascade
CAPTION_EDGE=9B9B9B
ACTIVE_EDGE=1B4E6E
read -r active_top inactive_above < <(convert "$out/13-cascade.png" -crop 1x1024+300+0 +repage txt:- |
    awk -v edge="#$CAPTION_EDGE" -v active="#$ACTIVE_EDGE" '
        NR > 1 { split($1, p, /[,:]/); c[p[2]] = $3 }
        END {
            top = -1
            for (y = 0; y < 1024; y++) if (c[y] == active) { top = y; break }
            n = 0; last = -100
            for (y = 0; y < top; y++)
                if (c[y] == edge && c[y + 1] == "#FFFFFF" && y - last > 10) { n++; last = y }
            print top, n
        }')
echo "cascade: active caption at y $active_top, $inactive_above inactive captions above it"
check "cascade: the active window's caption shows" ge "$active_top" 0
check "cascade: the four other captions show, all above the active one" test "$inactive_above" = 4

check "the program is still running" kill -0 "$app_pid"

# File > Exit through the keyboard: the program closes its chart windows and ends cleanly.
e2e_exit

if [ -n "$readme_image" ]; then
    mkdir -p "$(dirname "$readme_image")"
    cp "$tiled" "$readme_image"
fi

echo "screenshots in $out"
[ "$failures" -eq 0 ]
