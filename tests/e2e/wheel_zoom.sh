#!/bin/bash
# Ctrl + wheel over the planet resizes it by 3 lines x 0.02 per notch, in the
# direction scrollWheelDirection gives; the wheel without Ctrl does not.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356
screenshot "$E2E_DIR/before.png"
read -r w0 _ < <(extent "$E2E_DIR/before.png" | tr 'x+' '  ')

resized_by() { width_changed_by "$w0" "$@"; }

# One notch is 3 x 0.02 x 570 = 34 px. With the default direction "1" the
# wheel turned down (towards the user, button 5) enlarges, up shrinks.
xdotool mousemove 450 356 keydown ctrl click 4 click 4 keyup ctrl
wait_until 10 "two notches of zoom" resized_by -78 -58 || fail "Ctrl+wheel up did not shrink by 68 px"

# A plain turn the other way, then one more Ctrl notch: events arrive in order,
# so three notches' worth is reached only if the plain turn did nothing.
xdotool click 5 keydown ctrl click 4 keyup ctrl
wait_until 10 "three notches of zoom" resized_by -112 -92 ||
    fail "the wheel without Ctrl changed the size, or Ctrl+wheel stopped working"

# Direction "0": up enlarges.
kill "$PLANET_PID"
wait "$PLANET_PID" 2>/dev/null
write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50 \
    scrollWheelDirection=0
start_planet
wait_for_planet 450 356
xdotool mousemove 450 356 keydown ctrl click 4 keyup ctrl
wait_until 10 "one notch of zoom" resized_by 24 44 || fail "Ctrl+wheel up did not enlarge by 34 px"
xdotool keydown ctrl click 5 click 5 keyup ctrl
wait_until 10 "one notch back" resized_by -44 -24 || fail "Ctrl+wheel down did not shrink"

# The size chosen with the wheel outlives a reload like the position: F5
# writes it first (50 % up one notch of 6 %, down two).
wheel_size_saved() { [ "$(setting gaugeSize)" = 44 ]; }
xdotool mousemove 450 356 key F5
wait_until 10 "the wheel size saved" wheel_size_saved ||
    fail "F5 left gaugeSize at '$(setting gaugeSize)', not the wheel's 44"
echo "PASS"
