#!/bin/bash
# F5 on the planet reloads the widget: its window is made anew inside the
# running process, and exactly one planet window is left.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356
old=$(planet_windows)

# Without a window manager the keyboard follows the pointer: keep it on the planet.
xdotool mousemove 450 356 key F5
replaced() { [ "$(planet_windows)" != "$old" ] && one_planet_window; }
wait_until 15 "a new planet window" replaced || fail "F5 did not recreate the window ($old)"
alive "$PLANET_PID" || fail "planet ended on F5"
wait_until 10 "the reloaded planet drawn" planet_drawn_at 450 356 || fail "reloaded planet not drawn"

# The reloaded window takes keys too: a second reload works the same way.
old=$(planet_windows)
xdotool mousemove 451 357 key F5
wait_until 15 "a second new window" replaced || fail "second F5 did not reload"
alive "$PLANET_PID" || fail "planet ended on the second F5"
echo "PASS"
