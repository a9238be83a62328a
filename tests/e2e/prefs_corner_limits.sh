#!/bin/bash
# Corner resizing under a window manager: ticking "Enable Corner Resize"
# leaves the window as it is until the user drags, and a corner dragged far
# below the screen stops at the work area, so the buttons stay reachable.
# RESIZE_SHOTS=DIR keeps screenshots of the window before and after.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop
start_openbox

keep_shot() { window_shot "${RESIZE_SHOTS:-}" "$1"; }
write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 lastSelectedTab=about skinTheme=dark
start_planet
wait_until 20 "the preferences window" prefs_shown || fail "no preferences window on a first start"
w=$(prefs_window)
sleep 2
read -r x y width height <<<"$(geometry "$w")"
keep_shot before

# "Enable Corner Resize": left 1680, top 1150 + 8580 + 150 twips, 360 high.
xdotool mousemove $((x + 118)) $((y + 670)) click 1
sleep 2
read -r x2 y2 width2 height2 <<<"$(geometry "$w")"
keep_shot ticked
[ "$width2 $height2" = "$width $height" ] ||
    fail "ticking the box reshaped the window from ${width}x$height to ${width2}x$height2"
[ "$x2 $y2" = "$x $y" ] || fail "ticking the box moved the window from $x,$y to $x2,$y2"

# The manager's own resize (Alt + right-button drag from the lower right
# quarter), pulled far below the screen.
steps=()
for i in $(seq 1 30); do steps+=(mousemove $((x + width - 40 + i * 3)) $((y + height - 40 + i * 40)) sleep 0.03); done
xdotool mousemove $((x + width - 40)) $((y + height - 40)) keydown alt mousedown 3 "${steps[@]}" \
    mouseup 3 keyup alt
sleep 2
read -r x3 y3 width3 height3 <<<"$(geometry "$w")"
keep_shot dragged
[ "$height3" -gt "$height" ] || fail "the drag did not make the window taller (${width3}x$height3)"
[ $((y3 + height3)) -le 1080 ] ||
    fail "the window reaches below the screen: ${width3}x$height3 at $x3,$y3"
echo PASS
