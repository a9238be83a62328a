#!/bin/bash
# Only the planet's own pixels take clicks: a click on a transparent part of
# the 1200 x 1200 window reaches the window below it.
#   click_through.sh [composited]
# Without a compositor the window shape alone cuts the window to the planet;
# "composited" makes the program believe a compositor runs, so that only its
# input shape can let the click through.
. "$(dirname "$0")/lib.sh"
start_xvfb
if [ "${1:-}" = composited ]; then start_backdrop compositor; else start_backdrop; fi

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356

# First on the planet, then on a transparent corner of the window (form pixel
# 1100, 700). Clicks are delivered in order, so once the second has arrived
# below, the first would have too had it passed through.
xdotool mousemove 450 356 click 1 mousemove 1400 900 click 1
wait_until 10 "the corner click below" grep -qx 'clicked 1400 900' "$E2E_DIR/backdrop.out" ||
    fail "the click on the transparent corner did not reach the window below"
! grep -qx 'clicked 450 356' "$E2E_DIR/backdrop.out" || fail "the click on the planet passed through"
alive "$PLANET_PID" || fail "planet ended"
echo "PASS"
