#!/bin/bash
# "Hide Widget" hides the planet; a second copy started with "unhide" posts
# the request and ends, without mapping a window of its own or writing
# anything but the request; the first copy shows its planet again and removes it.
. "$(dirname "$0")/lib.sh"
require_tools xev
start_xvfb
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50 hidingTime=0
start_planet
first=$PLANET_PID
wait_for_planet 450 356

open_menu 450 356
xdotool key Up Up Return # "Hide Widget"
wait_until 10 "the planet to disappear" backdrop_at 450 356 || fail "Hide Widget left the planet visible"
wait_until 10 "widgetHidden=1" has_setting_line 'widgetHidden=1' || fail "widgetHidden not written"
# A hidden planet takes no clicks.
xdotool mousemove 450 356 click 1
wait_until 10 "the click below" grep -qx 'clicked 450 356' "$E2E_DIR/backdrop.out" ||
    fail "the hidden planet still takes clicks"

# Every top-level window mapped from here on is logged.
first_windows=$(xdotool search --name '' 2>/dev/null)
xev -root -event substructure >"$E2E_DIR/maps.out" 2>&1 &
E2E_PIDS+=($!)
# xev prints nothing until an event comes: make one, so the logger is known to listen.
xdotool mousemove 1800 1000
wait_until 10 "the map logger" grep -qs . "$E2E_DIR/maps.out" ||
    { sleep 0.5; xdotool mousemove 1700 900; }
alive $! || fail "the map logger did not start"
cp "$SETTINGS" "$E2E_DIR/before.ini"
start_planet unhide
second=$PLANET_PID
wait_until 30 "the unhide copy to end" gone "$second" || fail "the unhide copy keeps running"
wait "$second" || fail "the unhide copy ended with status $?"
mapped=$(awk '/^MapNotify/ { getline; print $4 }' "$E2E_DIR/maps.out" | tr -d ',')
for window in $mapped; do
    grep -qx "$((window))" <<<"$first_windows" || fail "the unhide copy mapped window $window"
done
# Its own copy of the position (" 300") must not replace the saved "300".
has_setting_line 'maximiseFormX=300' && has_setting_line 'maximiseFormY=200' ||
    fail "the unhide copy wrote over the saved position"
# The request is in the file now, unless the first copy has already served it.
if ! has_setting_line 'unhide=true'; then
    planet_drawn_at 450 356 || fail "unhide=true was not written"
fi
wait_until 10 "the planet to come back" planet_drawn_at 450 356 || fail "the planet stayed hidden"
wait_until 10 "the request to be removed" lacks_key unhide || fail "unhide is still in the file"
alive "$first" || fail "the first copy ended"
echo "PASS"
