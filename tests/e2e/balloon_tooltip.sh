#!/bin/bash
# Resting the pointer on a panel of the preferences window shows its balloon
# help after 600 ms; leaving the panel hides it. The General panel's balloon
# follows enableBalloonTooltips.
# With "wm" (and "composited") it runs under openbox (with xcompmgr).
. "$(dirname "$0")/lib.sh"
start_xvfb
[ "${1:-}" = wm ] && start_openbox "${2:-}"
start_backdrop


# run BALLOONS: a first start opens the preferences window on the General tab;
# the pointer then rests inside the General panel, below its caption.
run() {
    write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 enableBalloonTooltips="$1"
    start_planet
    wait_until 20 "the preferences window" prefs_shown || fail "no preferences window"
    sleep 1
    read -r X Y <<<"$(xwininfo -id "$(prefs_window)" |
        awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')"
    xdotool mousemove 1800 1000
    sleep 0.5
    no_tooltip || fail "a tooltip window before the pointer came"
    # The General panel is 1150 to 4572 twips (77 to 305 px) down; its lower
    # part holds no control.
    xdotool mousemove $((X + 300)) $((Y + 270)) sleep 0.1 mousemove $((X + 305)) $((Y + 272))
}

run 1
wait_until 5 "the balloon" tooltip_shown || fail "no balloon over the General panel"
sleep 0.3
screenshot "$E2E_DIR/balloon.png"
[ -n "${E2E_SHOTS:-}" ] && cp "$E2E_DIR/balloon.png" "$E2E_SHOTS/balloon.png"
xdotool mousemove 1800 1000
wait_until 5 "the balloon to hide" no_tooltip || fail "the balloon stayed after the pointer left"
kill "$PLANET_PID"
wait "$PLANET_PID" 2>/dev/null
wait_until 10 "the preferences window to go" sh -c '! xdotool search --onlyvisible --name "^Kelvara Preferences$" >/dev/null 2>&1' ||
    fail "the preferences window stayed"

run 0
sleep 2
no_tooltip || fail "a balloon appeared over the General panel with enableBalloonTooltips=0"
echo "PASS"
