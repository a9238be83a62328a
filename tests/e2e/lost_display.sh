#!/bin/bash
# A logout can take the X server away first: the toolkit then ends the program
# at once, with no quit and no signal. The size chosen with Ctrl + wheel must be
# in the settings file by then, written a moment after the wheel stopped.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356
screenshot "$E2E_DIR/before.png"
read -r w0 _ < <(extent "$E2E_DIR/before.png" | tr 'x+' '  ')

# One notch towards the user enlarges by 6 % (scrollWheelDirection "1"): 50 -> 56.
xdotool mousemove 450 356 keydown ctrl click 5 keyup ctrl
wait_until 10 "one notch of zoom" width_changed_by "$w0" 24 44 || fail "Ctrl+wheel did not zoom"

# The moment after the wheel; a program that keeps the size in memory never
# writes it, and the file is read after the end all the same.
wheel_size_written() { [ "$(setting gaugeSize)" = 56 ]; }
wait_until 15 "the wheel size written" wheel_size_written || true

kill -KILL "$E2E_XVFB_PID"
wait "$E2E_XVFB_PID" 2>/dev/null
E2E_XVFB_PID=""
wait_until 20 "the planet to end with its display" gone "$PLANET_PID" ||
    fail "the planet kept running without its X server"
grep -q '^gaugeSize=56$' "$SETTINGS" ||
    fail "after the display was lost gaugeSize is '$(setting gaugeSize)', not the wheel's 56"
echo "PASS"
