#!/bin/bash
# Ctrl + wheel over the planet resizes it by 3 lines x 0.02 per notch; the
# wheel without Ctrl does not.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356
screenshot "$E2E_DIR/before.png"
read -r w0 _ < <(extent "$E2E_DIR/before.png" | tr 'x+' '  ')

# resized_by MIN MAX: the drawn width differs from the start by MIN..MAX px.
resized_by() {
    screenshot "$E2E_DIR/now.png" || return 1
    local w
    read -r w _ < <(extent "$E2E_DIR/now.png" | tr 'x+' '  ')
    local d=$((w > w0 ? w - w0 : w0 - w))
    [ "$d" -ge "$1" ] && [ "$d" -le "$2" ]
}

# One notch is 3 x 0.02 x 570 = 34 px, bigger or smaller by the wheel direction.
xdotool mousemove 450 356 keydown ctrl click 4 click 4 keyup ctrl
wait_until 10 "two notches of zoom" resized_by 58 78 || fail "Ctrl+wheel did not resize by 68 px"

# A plain turn the other way, then one more Ctrl notch: events arrive in order,
# so three notches' worth is reached only if the plain turn did nothing.
xdotool click 5 keydown ctrl click 4 keyup ctrl
wait_until 10 "three notches of zoom" resized_by 92 112 ||
    fail "the wheel without Ctrl changed the size, or Ctrl+wheel stopped working"
echo "PASS"
