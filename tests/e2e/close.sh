#!/bin/bash
# "Close Widget" saves the window position and ends the process at once.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

# No saved position: where the window stands is the program's own choice.
write_settings firstTimeRun=false gaugeSize=50
start_planet
wait_until 20 "the planet window" one_planet_window || fail "no planet window"
IFS=, read -r x y < <(form_position)
# Right-click the middle of the drawn planet.
screenshot
read -r w h ex ey < <(extent "$SHOT" | tr 'x+' '  ')
open_menu $((ex + w / 2)) $((ey + h / 2))
xdotool key Up Return # "Close Widget"
wait_until 10 "planet to end" gone "$PLANET_PID" || fail "Close Widget did not end the process"
wait "$PLANET_PID"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
sign() { [ "$1" -ge 0 ] && echo " $1" || echo "$1"; }
has_setting_line "maximiseFormX=$(sign "$x")" || fail "maximiseFormX is '$(setting maximiseFormX)', window was at $x"
has_setting_line "maximiseFormY=$(sign "$y")" || fail "maximiseFormY is '$(setting maximiseFormY)', window was at $y"
echo "PASS"
