#!/bin/bash
# Resting the pointer on the planet shows its tooltip window; moving off hides
# it; with enableTooltips=0 no tooltip window appears.
# With "wm" (and "composited") it runs under openbox (with xcompmgr).
. "$(dirname "$0")/lib.sh"
start_xvfb
[ "${1:-}" = wm ] && start_openbox "${2:-}"
start_backdrop

run() {
    write_settings firstTimeRun=false maximiseFormX=300 maximiseFormY=200 gaugeSize=50 \
        enableTooltips="$1"
    start_planet
    wait_for_planet 450 356
    xdotool mousemove 1500 900
    sleep 0.3
    no_tooltip || fail "a tooltip window before the pointer came"
}

run 1
xdotool mousemove 440 350 sleep 0.1 mousemove 450 356
wait_until 5 "the planet's tooltip window" tooltip_shown || fail "no tooltip window over the planet"
sleep 0.3
screenshot "$E2E_DIR/tooltip.png"
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_DIR/tooltip.png" "$E2E_SHOTS/planet-tooltip.png"
xdotool mousemove 1500 900
wait_until 5 "the tooltip to hide" no_tooltip ||
    fail "the tooltip stayed after the pointer left"
kill "$PLANET_PID"
wait "$PLANET_PID" 2>/dev/null
wait_until 10 "the planet to end" test "$(planet_window_count)" -eq 0 || fail "planet still there"

run 0
xdotool mousemove 440 350 sleep 0.1 mousemove 450 356
sleep 2
no_tooltip || fail "a tooltip window appeared with enableTooltips=0"
echo "PASS"
