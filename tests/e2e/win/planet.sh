#!/bin/bash
# planet.exe under Wine: the planet shows at its saved place with nothing
# drawn around it, Ctrl + wheel resizes it, and a drag is saved to
# settings.ini in the prefix's roaming application data.
# [openbox]: under a window manager instead of bare X.
. "$(dirname "$0")/lib_wine.sh"
start_wine "${1:-}"

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356

# At gaugeSize 50 the round picture (570 px at zoom 1) covers about 308..593 x
# 214..499: the corners of that square and the sides beyond it show the desktop.
screenshot "$E2E_DIR/first.png"
for xy in "312 218" "589 218" "312 495" "589 495" "250 356" "650 356" "450 160" "450 540"; do
    # shellcheck disable=SC2086
    is_backdrop "$E2E_DIR/first.png" $xy || fail "not the desktop at $xy: $(pixel "$E2E_DIR/first.png" $xy)"
done
read -r width height left top < <(extent "$E2E_DIR/first.png" | tr 'x+' '   ')
[ "$left" -ge 300 ] && [ "$left" -le 330 ] && [ "$top" -ge 200 ] && [ "$top" -le 235 ] ||
    fail "the planet is drawn at $left,$top, not at its saved place 300,200"
[ "$width" -ge 250 ] && [ "$width" -le 300 ] && [ "$height" -ge 250 ] && [ "$height" -le 300 ] ||
    fail "the planet is ${width}x$height at gaugeSize 50, expected about 285"
# No taskbar button by default: the window manager is told so.
if [ "${1:-}" = openbox ]; then
    xprop -id "$(planet_windows | head -1)" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
        fail "the planet has a taskbar button: $(xprop -id "$(planet_windows | head -1)" _NET_WM_STATE)"
fi
if [ -n "${WIN_SHOTS:-}" ]; then mkdir -p "$WIN_SHOTS" && cp "$E2E_DIR/first.png" "$WIN_SHOTS/planet.png"; fi

resized_by() { width_changed_by "$width" "$@"; }
# One notch is 3 x 0.02 x 570 = 34 px; with the default direction the wheel
# turned up shrinks, and the wheel without Ctrl does nothing.
xdotool mousemove 450 356 keydown ctrl click 4 click 4 keyup ctrl
wait_until 15 "two notches of zoom" resized_by -78 -58 || fail "Ctrl+wheel up did not shrink by 68 px"
xdotool click 5 keydown ctrl click 4 keyup ctrl
wait_until 15 "three notches of zoom" resized_by -112 -92 ||
    fail "the wheel without Ctrl changed the size, or Ctrl+wheel stopped working"
# Back to 50 % by three notches down, then a drag of (100, 60) px.
xdotool keydown ctrl click 5 click 5 click 5 keyup ctrl
wait_until 15 "the first size again" resized_by -10 10 || fail "Ctrl+wheel down did not enlarge"
drag_from 450 356 20
saved() { has_setting_line 'maximiseFormX= 400' && has_setting_line 'maximiseFormY= 260'; }
wait_until 10 "the position to be saved" saved ||
    fail "position saved as '$(setting maximiseFormX)','$(setting maximiseFormY)', expected ' 400',' 260'"
wait_until 10 "the planet at its new place" planet_drawn_at 550 416 || fail "planet not drawn at 550,416"
backdrop_at 400 300 || fail "the old place still shows the planet"

# A restart shows it at the saved place.
stop_planet
start_planet
wait_for_planet 550 416
backdrop_at 400 300 || fail "after a restart the planet is back at its old place"
echo PASS
