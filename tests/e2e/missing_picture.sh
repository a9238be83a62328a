#!/bin/bash
# Without its planet picture the widget says so, then stands on the desktop as a
# plain disc of the planet's size: a window with pixels that a right-click, a
# drag and "Close Widget" reach. With "wm" (and "composited") under openbox (with
# xcompmgr).
E2E_READ_BOXES=1
. "$(dirname "$0")/lib.sh"
# A copy of the application folder without the picture.
cp -r "$(dirname "$PLANET")" "$E2E_DIR/app"
find "$E2E_DIR/app" -iname kelvara.png -delete
PLANET=$E2E_DIR/app/planet
start_xvfb
[ "${1:-}" = wm ] && start_openbox "${2:-}"
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
message_box() { xdotool search --onlyvisible --name '^Kelvara$' >/dev/null 2>&1; }
wait_until 20 "the error box" message_box || fail "no message box about the missing picture"
box=$(xdotool search --onlyvisible --name '^Kelvara$' | head -1)
box_says "Error 53 (File not found) in procedure addImagesToImageList of Module modMain"
xdotool windowfocus --sync "$box" key Return
wait_until 10 "the error box to close" eval '! message_box' || fail "the error box stayed open"

# The disc: 570 px at half size, 285 px wide, its middle at the form's
# (300 + 8 + 142, 200 + 14 + 142).
wait_for_planet 450 356
screenshot
read -r w h ex ey < <(extent "$SHOT" | tr 'x+' '  ')
[ "$w" -ge 283 ] && [ "$w" -le 287 ] && [ "$h" -ge 283 ] && [ "$h" -le 287 ] ||
    fail "the placeholder is ${w}x$h at +$ex+$ey, not the planet's 285 px"
# Round, not square: the corners of its box show the desktop.
is_backdrop "$SHOT" $((ex + 3)) $((ey + 3)) || fail "the placeholder is not a disc"

drag_from 450 356 20
wait_until 10 "the disc to follow the drag" planet_drawn_at 550 416 || fail "the disc did not move"

open_menu 550 416
xdotool key Up Return # "Close Widget"
wait_until 10 "planet to end" gone "$PLANET_PID" || fail "Close Widget did not end the process"
echo "PASS"
