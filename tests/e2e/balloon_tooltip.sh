#!/bin/bash
# Resting the pointer on a panel of the preferences window shows its balloon
# help after 600 ms; leaving the panel hides it. The General panel's balloon
# follows enableBalloonTooltips. With plain tooltips on too, one tip shows at
# a time: over a control its plain tip alone, and the balloon goes when the
# pointer leaves the panel for the Save button.
# With "wm" (and "composited") it runs under openbox (with xcompmgr).
. "$(dirname "$0")/lib.sh"
start_xvfb
[ "${1:-}" = wm ] && start_openbox "${2:-}"
start_backdrop


# run BALLOONS [TOOLTIPS]: a first start opens the preferences window on the
# General tab; the pointer then rests inside the General panel, below its caption.
run() {
    write_settings maximiseFormX=1500 maximiseFormY=200 gaugeSize=50 enableBalloonTooltips="$1" \
        enableTooltips="${2:-0}"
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
kill "$PLANET_PID"
wait "$PLANET_PID" 2>/dev/null
wait_until 10 "the preferences window to go" sh -c '! xdotool search --onlyvisible --name "^Kelvara Preferences$" >/dev/null 2>&1' ||
    fail "the preferences window stayed"

tip_count() { windows_of_type TOOLTIP | grep -c .; }
one_tip() { [ "$(tip_count)" -eq 1 ]; }
# rest_on X Y NAME: the pointer rests there (two small moves) for 1.5 s, then
# exactly one tip is up.
rest_on() {
    xdotool mousemove "$1" "$2" sleep 0.1 mousemove $(($1 + 3)) $(($2 + 1))
    sleep 1.5
    screenshot "$E2E_DIR/$3.png"
    [ -n "${E2E_SHOTS:-}" ] && cp "$E2E_DIR/$3.png" "$E2E_SHOTS/one-tip-$3.png"
    one_tip || fail "over $3: $(tip_count) tips instead of one"
}
run 1 1
wait_until 5 "the balloon" tooltip_shown || fail "no balloon over the General panel"
sleep 0.5
one_tip || fail "over the panel: $(tip_count) tips instead of one"
# "Double Click Enabled *" at (2850, 1420) twips, its plain tip instead of the balloon.
rest_on $((X + 230)) $((Y + 104)) checkbox
# "&Save" under the panel at (5980, 4722) twips: its own tip, no balloon.
rest_on $((X + 440)) $((Y + 326)) save
xdotool mousemove 1800 1000
wait_until 5 "the tips to hide" no_tooltip || fail "a tip stayed after the pointer left"
echo "PASS"
