#!/bin/bash
# "About Kelvara Cairo widget" from the planet menu fades in a centred overlay
# that is opaque within 1 s; a click fades it out within 1 s.
# With "wm" (and "composited") it runs under openbox (with xcompmgr).
. "$(dirname "$0")/lib.sh"
start_xvfb
[ "${1:-}" = wm ] && start_openbox "${2:-}"
start_backdrop "$@"

write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50
start_planet
wait_for_planet 450 356

# The overlay is 350 x 675, centred on the 1920 x 1080 screen: (785, 202.5).
POINTS="985,552 800,220 1120,860 950,340"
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
# Centred: the overlay's left edge is at 785, nothing of it left of that.
is_backdrop "$E2E_DIR/about.png" 783 540 || fail "something left of the centred overlay"
is_backdrop "$E2E_DIR/about.png" 1137 540 || fail "something right of the centred overlay"

xdotool mousemove 985 552 click 3
sleep_until_one_second_after "$(date +%s%N)"
hidden || fail "the overlay was still there 1 s after a right-click: $(colours "$SHOT")"
alive "$PLANET_PID" || fail "the planet ended"
echo "PASS"
