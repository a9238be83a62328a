#!/bin/bash
# Under a window manager the planet stays where it was left: at start, after
# F5 and after a restart; a move made by the window manager is learnt, so the
# next drag does not jump. wm_placement.sh composited: the same with xcompmgr.
. "$(dirname "$0")/lib.sh"
start_xvfb
start_openbox "${1:-}"
start_backdrop

# Low on the screen: the whole 1200 x 1200 form could never fit there.
write_settings firstTimeRun=false maximiseFormX=1600 maximiseFormY=930 gaugeSize=50
start_planet
wait_for_planet 1750 1000

# at LEFT TOP: the form is there, and the picture (285 px from +8,+14) is drawn there.
at() {
    local position
    position=$(form_position) || fail "no planet window"
    [ "$position" = "$1,$2" ] || fail "$3: the form is at $position, expected $1,$2"
    local x=$(($1 + 8)) y=$(($2 + 14))
    wait_until 10 "the planet drawn at $x,$y" planet_drawn_at $((x + 142)) $((y + 60)) ||
        fail "$3: the planet is not drawn at $x,$y"
    screenshot
    read -r w h ex ey < <(extent "$SHOT" | tr 'x+' '  ')
    # The faintest edge pixels over the backdrop are the backdrop's colour.
    [ "$ex" -ge $((x - 1)) ] && [ "$ex" -le $((x + 4)) ] && [ "$ey" -ge $((y - 1)) ] &&
        [ "$ey" -le $((y + 4)) ] || fail "$3: the picture is drawn at $ex,$ey, expected $x,$y"
}
at 1600 930 "at start"

# F5 makes the window anew; a click gives it the keyboard first.
old=$(planet_windows)
xdotool mousemove 1750 1000 click 1 sleep 0.2 key F5
replaced() { [ "$(planet_windows)" != "$old" ] && one_planet_window; }
wait_until 15 "a new planet window" replaced || fail "F5 did not recreate the window"
at 1600 930 "after F5"

# The window manager moves the window: the program learns the new place.
xdotool windowmove "$(planet_windows)" 600 400
wait_until 10 "the window manager's move" test "$(form_position 0 0)" = "600,400" ||
    fail "the window manager did not move the planet"
# A drag from there moves the planet with the pointer, not from its old place.
drag_from 750 540 10
saved() { has_setting_line 'maximiseFormX= 642' && has_setting_line 'maximiseFormY= 416'; }
wait_until 10 "the position to be saved" saved ||
    fail "saved '$(setting maximiseFormX)','$(setting maximiseFormY)' after the drag, expected ' 642',' 416'"
at 642 416 "after the drag"
backdrop_at 1750 1000 || fail "the old place still shows the planet"

# A restart comes back to the saved place.
kill "$PLANET_PID"
wait "$PLANET_PID" 2>/dev/null
wait_until 10 "the old window to go" test "$(planet_window_count)" -eq 0 || fail "the window stayed"
start_planet
wait_until 20 "the planet window" one_planet_window || fail "no planet window after the restart"
at 642 416 "after a restart"
echo "PASS"
