#!/bin/bash
# Dragging the planet with the left button moves the window; the release
# stores the new position with the classic leading space.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_backdrop

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356

drag_from 450 356 20
# The two keys are written one after the other.
saved() { has_setting_line 'maximiseFormX= 400' && has_setting_line 'maximiseFormY= 260'; }
wait_until 10 "the position to be saved" saved ||
    fail "position saved as '$(setting maximiseFormX)','$(setting maximiseFormY)', expected ' 400',' 260'"

geometry=$(form_position)
[ "$geometry" = "400,260" ] || fail "form is at $geometry, expected 400,260"
wait_until 10 "the planet at its new place" planet_drawn_at 550 416 || fail "planet not drawn at 550,416"
backdrop_at 400 300 || fail "the old place still shows the planet"

# With the preferences open (a first start opens them) the release is saved
# too, so the drag outlives a reload or a restart.
kill "$PLANET_PID"
wait "$PLANET_PID" 2>/dev/null
write_settings maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_until 15 "the preferences window" prefs_shown || fail "a first start showed no preferences"
wait_for_planet 450 356
drag_from 450 356 20
wait_until 10 "the position saved with the preferences open" saved ||
    fail "with the preferences open the position stayed '$(setting maximiseFormX)','$(setting maximiseFormY)'"
echo "PASS"
