#!/bin/bash
# The About card opens above the planet it overlaps, at "Normal" and at "Keep
# below", and stays above it when the planet is clicked (a click raises a planet
# at "Normal"): the card is a transient window of the planet, which every
# window manager keeps above it. Under openbox, or xfwm4 with argument "xfwm4".
if [ "${1:-}" = xfwm4 ] && [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    # xfwm4 reads its settings over a session bus.
    command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
    exec dbus-run-session -- bash "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
start_xvfb
if [ "${1:-}" = xfwm4 ]; then start_xfwm4; else start_openbox; fi
start_backdrop

# stacked_above UPPER LOWER: UPPER comes after LOWER in the manager's stacking
# list (bottom to top).
stacked_above() {
    local id n=0 up=0 low=0
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'); do
        n=$((n + 1))
        [ "$((id))" = "$1" ] && up=$n
        [ "$((id))" = "$2" ] && low=$n
    done
    [ "$up" -gt 0 ] && [ "$low" -gt 0 ] && [ "$up" -gt "$low" ]
}

# The planet's disc spans about (610, 214) to (890, 494) here; the card,
# centred on the 1920 x 1080 screen, (725, 205) to (1195, 875). (800, 356) lies
# in both, (650, 356) on the planet alone.
for level in 1 0; do
    write_settings firstTimeRun=false maximiseFormX=600 maximiseFormY=200 gaugeSize=50 \
        windowLevel=$level enableTooltips=0
    start_planet
    wait_for_planet 650 356
    planet=$(planet_windows)
    # A click on the planet: it takes the focus (and at "Normal" comes up).
    xdotool mousemove 650 356 click 1
    sleep 0.5
    open_menu 650 356
    xdotool key Down Return
    card_shown() { planet_windows | grep -qv "^$planet\$"; }
    wait_until 10 "the About card" card_shown || fail "no About card (level $level)"
    card=$(planet_windows | grep -v "^$planet\$" | head -1)
    sleep 1.5
    transient=$(xprop -id "$card" WM_TRANSIENT_FOR)
    [ "$(printf '%d' "${transient##* }" 2>/dev/null)" = "$planet" ] ||
        fail "level $level: the card is not a transient of the planet ($planet): $transient"
    stacked_above "$card" "$planet" ||
        fail "level $level: the card opened below the planet: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    screenshot "$E2E_DIR/opened-$level.png"
    # A click on the planet beside the card.
    xdotool mousemove 650 356 click 1
    sleep 1
    stacked_above "$card" "$planet" ||
        fail "level $level: a click on the planet brought it over the card: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    screenshot "$E2E_DIR/clicked-$level.png"
    [ -n "${E2E_SHOTS:-}" ] && cp "$E2E_DIR/clicked-$level.png" "$E2E_SHOTS/about-stacking-${1:-openbox}-$level.png"
    # Where they overlap, the screen shows what it showed when the card opened.
    [ "$(pixel "$E2E_DIR/clicked-$level.png" 800 356)" = "$(pixel "$E2E_DIR/opened-$level.png" 800 356)" ] ||
        fail "level $level: the overlap changed after the click on the planet"
    kill "$PLANET_PID"
    wait "$PLANET_PID" 2>/dev/null
done
echo PASS
