#!/bin/bash
# Corner resizing under a window manager: ticking "Enable Corner Resize"
# leaves the window as it is until the user drags, and a size far below the
# screen stops at the work area, so the buttons stay reachable.
# RESIZE_SHOTS=DIR keeps screenshots of the window before and after.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_openbox

keep_shot() { window_shot "${RESIZE_SHOTS:-}" "$1"; }
write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 lastSelectedTab=about skinTheme=dark
start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
sleep 3
read -r x y width height <<<"$(geometry "$w")"
# The click that gives the window the focus.
xdotool mousemove $((x + 300)) $((y + 5)) click 1
sleep 1
read -r x y width height <<<"$(geometry "$w")"
x0=$x y0=$y w0=$width h0=$height
keep_shot before

# "Enable Corner Resize": left 1680, top 1150 + 8580 + 150 twips, 360 high.
xdotool mousemove $((x + 118)) $((y + 670)) click 1
sleep 2
read -r x2 y2 width2 height2 <<<"$(geometry "$w")"
[ "$width2 $height2" = "$w0 $h0" ] ||
    fail "ticking the box reshaped the window from ${w0}x$h0 to ${width2}x$height2"
[ "$x2 $y2" = "$x0 $y0" ] || fail "ticking the box moved the window from $x0,$y0 to $x2,$y2"
keep_shot ticked

# A resize asked of the manager, far below the screen: it applies the
# window's size hints as it does to a drag of the corner.
xdotool windowsize "$w" 1800 2100
sleep 2
read -r x3 y3 width3 height3 <<<"$(geometry "$w")"
[ "$height3" -gt "$h0" ] || fail "the resize did not make the window taller (${width3}x$height3)"
[ $((y3 + height3)) -le 1080 ] ||
    fail "the window reaches below the screen: ${width3}x$height3 at $x3,$y3"
keep_shot dragged
echo PASS
