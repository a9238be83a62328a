#!/bin/bash
# "About Kelvara Cairo widget" from the planet menu fades in a centred overlay
# that is opaque within 1 s and shows the whole card with the version line;
# a click fades it out within 1 s.
# With "wm" (and "composited") it runs under openbox (with xcompmgr).
. "$(dirname "$0")/lib.sh"
start_xvfb
[ "${1:-}" = wm ] && start_openbox "${2:-}"
start_backdrop "$@"

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356

# The overlay is its 470 x 670 card, centred on the 1920 x 1080 screen:
# (725, 205). The last point is near the card's right edge.
POINTS="985,552 800,220 1120,860 950,340 1180,540"
# colours FILE: a fresh screenshot's colours at the points, in one pass.
colours() {
    screenshot "$1" || return 1
    local p format=""
    for p in $POINTS; do format+="%[hex:p{$p}] "; done
    "$CONVERT" "$1" -format "$format" info: | sed 's/\([0-9A-F]\{6\}\)[0-9A-F]*/\1/g'
}
hidden() { [ "$(colours "$SHOT")" = "$(echo $POINTS | sed "s/[^ ]*/$BACKDROP/g") " ]; }
# sleep_until_one_second_after START_NS
sleep_until_one_second_after() {
    sleep "$(awk -v ns="$(($(date +%s%N) - $1))" 'BEGIN { s = 1 - ns / 1e9; print (s > 0 ? s : 0) }')"
}
hidden || fail "the overlay shows before it is asked for"

open_menu 450 356
xdotool key Down Return
start=$(date +%s%N)
# One second after the click on the menu item it is fully opaque: later it
# looks exactly the same, and none of the magenta backdrop shines through.
sleep_until_one_second_after "$start"
at_one_second=$(colours "$E2E_DIR/about.png")
sleep 1
[ "$(colours "$E2E_DIR/later.png")" = "$at_one_second" ] ||
    fail "the overlay was still changing 1 s after opening: $at_one_second / $(colours "$SHOT")"
for c in $at_one_second; do
    [ "$c" != "$BACKDROP" ] || fail "a point of the overlay shows the backdrop: $at_one_second"
done
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_DIR/about.png" "$E2E_SHOTS/about-overlay.png"
# Centred: the card spans 725 to 1195, nothing of it outside.
is_backdrop "$E2E_DIR/about.png" 723 540 || fail "something left of the centred overlay"
is_backdrop "$E2E_DIR/about.png" 1197 540 || fail "something right of the centred overlay"
# The version line: dark text in the card's plain band (x 300 to 466, y 100
# to 190 of the card), none left of the band (the subtitle ends at x 280).
darkest() { "$CONVERT" "$E2E_DIR/about.png" -crop "$1" -colorspace Gray -format '%[fx:minima]' info:; }
awk -v v="$(darkest 166x90+1025+305)" 'BEGIN { exit !(v < 0.3) }' ||
    fail "no version line in the card's band"
awk -v v="$(darkest 15x90+1010+305)" 'BEGIN { exit !(v > 0.6) }' ||
    fail "the version line runs left out of its band"

xdotool mousemove 985 552 click 3
sleep_until_one_second_after "$(date +%s%N)"
hidden || fail "the overlay was still there 1 s after a right-click: $(colours "$SHOT")"
alive "$PLANET_PID" || fail "the planet ended"
echo "PASS"
