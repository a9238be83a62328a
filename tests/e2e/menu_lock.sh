#!/bin/bash
# A right-click on the planet opens the context menu; "Lock Widget" writes
# preventDragging=1, and a locked planet no longer moves.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50 preventDragging=0
start_planet
wait_for_planet 450 356

open_menu 450 356
# The last items are "Lock Widget", "Hide Widget", "Close Widget".
xdotool key Up Up Up Return
wait_until 10 "preventDragging=1" has_setting_line 'preventDragging=1' ||
    fail "preventDragging is '$(setting preventDragging)' after Lock Widget"
wait_until 10 "the menu to close" no_menu || fail "the menu stayed open"

# Locked: a drag leaves the window where it is.
xdotool mousemove 450 356 mousedown 1 mousemove 460 366 sleep 0.05 mousemove 480 380 mouseup 1
# A right-click afterwards is handled after the drag events, so once its menu
# is up the drag has been seen.
open_menu 480 380
xdotool key Escape
position=$(form_position)
[ "$position" = "300,200" ] || fail "the locked planet moved to $position"
echo "PASS"
